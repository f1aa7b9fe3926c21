// One screen of the game as a scenario describes it: which of the fourteen screens, where its
// anchor lies on the page, what it holds, and where each button leads.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "win/types.h"

namespace sim {

constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

// Keys of Scene::next besides the button flags.
constexpr int kMarkerClicked = 100;  // a marker of the marker screens (8 and 10) was clicked
// A target of Scene::next: the next round, from the first scene (endless games only).
constexpr int kNextRound = -1;

struct Scene {
    int state = 1;  // 1..14
    // Page coordinates of the anchor template's centre; unset uses the state's usual place.
    std::optional<win::POINT> anchor;
    std::uint32_t seed = 1;
    // The anchor's template where a screen has alternatives: state 8 180/250/252, state 12
    // 998/997/996 (play-again box with colours) or 231 (plain), state 14 173/197. 0 = first.
    int anchorTemplate = 0;
    // Flags of the buttons shown; unset shows the state's usual ones. On the picture screens the
    // continue button (flag 4 on state 11, 3 on state 9) also appears once all is found.
    std::optional<std::vector<int>> buttons;
    bool altContinueFace = false;  // state 8: the continue button drawn with template 251
    int glassTemplate = 0;         // state 11: 0 none, 234, 241 or 242
    bool listHeader = true;        // state 11: the line under the list title
    int objectCount = 6;           // state 11, at most 10
    int differenceCount = 7;       // state 9, at most 12
    int leftShift = 0;             // state 9: the left picture drawn -1..+3 px off its place
    int tokens = 0;                // states 5 and 12
    int score = 0;                 // states 5 and 12
    int numberLayout = 2;          // state 12: 1 or 2
    // The marker templates shown: state 10 177/178, state 8 223/243/253/254. Empty: a mix.
    std::vector<int> markers;
    // Button flag (or kMarkerClicked) -> index of the scene shown next, or kNextRound.
    std::map<int, int> next;
};

// The anchor's usual page position and the ranges the game accepts for it.
win::POINT DefaultAnchor(int state);
struct AnchorRange {
    int left;
    int right;
    int top;
    int bottom;
};
AnchorRange AllowedAnchors(int state);

// The buttons a state shows when the scene does not say.
std::vector<int> DefaultButtons(int state);

// The anchor template a scene shows.
int AnchorTemplateOf(const Scene& scene);

}  // namespace sim
