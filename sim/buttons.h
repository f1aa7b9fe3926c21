// Where each button of the game sits, relative to the screen's anchor, and what it looks like.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/geometry.h"
#include "sim/image.h"
#include "sim/scene.h"

namespace sim {

struct ButtonView {
    int flag = 0;            // the reader's flag position (and action id) of the button
    int normalTemplate = 0;  // 0 for the play-again box of state 12, which has none
    int hoverTemplate = 0;   // 0 when the face does not change its template
    int shownTemplate = 0;   // the template drawn now
    win::POINT centre{};     // page position of the template's centre
    Box templateBox;         // page box of the template
    Box hit;                 // page box that presses the button
    Box face;                // page box the button covers
    bool hover = false;
    std::string caption;
};

// The buttons a scene shows with its anchor at a, faces chosen by the cursor. complete tells
// the picture screens that everything is found, which brings up their continue button.
std::vector<ButtonView> LayoutButtons(const Scene& scene, win::POINT a, bool complete,
                                      std::optional<win::POINT> cursor);

void DrawButton(Image& page, const ButtonView& button);

// State 12 with a colour-tested anchor: the orange strips and the dark play-again box right of
// the anchor template centred at m.
void DrawPlayAgainBox(Image& page, win::POINT m, const ButtonView& button);

}  // namespace sim
