// Photographs every kind of screen of the game beside the companion, once with the dialog
// expanded and once collapsed, and only at a moment the dialog shows what the companion made of
// that very screen: its window that shows the reading (the picture panel, or the dialog itself
// when collapsed) has painted since the screen came, from a reading of this screen, nothing
// waits to be painted, and the dialog says it is playing. A screen is taken at once at such a
// moment a second after it came (its hints have had time to show); else, when it goes, from the
// first such moment it had. A screen without any is not taken.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/host/screenshots.h"
#include "win/win.h"

// What the person sees at one look.
struct View {
    int look = 0;   // the looks so far, this one included
    int scene = 0;  // the game's scene, its round and the state of its screen
    int round = 0;
    int state = 0;
    bool collapsed = false;
    bool playing = false;  // the dialog says "Playing..."
    // The companion's reading as the dialog shows it: the screen state the companion had read
    // when its window that shows the reading last painted, and the looks before that paint.
    int shownState = 0;
    int shownAfterLooks = 0;
    bool painted = false;  // no window of the companion or the browser waits to be painted
    win::RECT area{};      // the game and the companion together
    win::DWORD tick = 0;
};

// The caption of a screen's photograph on the contact sheet.
std::string PhotographCaption(int state, bool collapsed);

class Photographer {
  public:
    explicit Photographer(Screenshots& screenshots) : m_screenshots(screenshots) {}

    void Look(const View& view);
    // Photographs the screen on now from its best moment so far, if it still needs one.
    void Finish();
    // The kinds of screen without a photograph in the face, as "4 QUESTION".
    std::vector<std::string> Missing(bool collapsed) const;

  private:
    // How well a moment shows a screen beside the companion, worst to best.
    enum class Moment { None, Shown, Settled };
    Moment Rate(const View& view) const;

    Screenshots& m_screenshots;
    std::optional<View> m_screen;  // the first look at the screen on now, in the face now
    Moment m_best = Moment::None;
    std::optional<Screenshots::Frame> m_bestFrame;
    std::set<int> m_photographed[2];  // states, expanded and collapsed
};
