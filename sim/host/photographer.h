// Photographs every kind of screen of the game beside the companion, once with the dialog
// expanded and once collapsed. The companion leaves some screens within a second, some even in
// the step that first reads them, so each screen is photographed at the best moment it offers:
// at once when it has been on for a while with the companion playing and reading it (its hints
// have had time to show); else, when it goes, from the first moment the companion read it while
// playing, or failing that the first moment it was on while the companion played.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/host/screenshots.h"
#include "win/win.h"

// What the person sees at one look.
struct View {
    int scene = 0;  // the game's scene, its round and the state of its screen
    int round = 0;
    int state = 0;
    bool collapsed = false;
    bool playing = false;  // the dialog says "Playing..."
    bool read = false;     // the companion's last reading was of this screen
    win::RECT area{};      // the game and the companion together
    win::DWORD tick = 0;
};

class Photographer {
  public:
    explicit Photographer(Screenshots& screenshots) : m_screenshots(screenshots) {}

    void Look(const View& view);
    // Photographs the screen on now from its best moment so far, if it still needs one.
    void Finish();
    // The kinds of screen without a photograph in each face, as "expanded 4 QUESTION".
    std::vector<std::string> Missing() const;

  private:
    // How well a moment shows a screen beside the companion, worst to best.
    enum class Moment { None, Playing, Read, Settled };
    Moment Rate(const View& view) const;

    Screenshots& m_screenshots;
    std::optional<View> m_screen;  // the first look at the screen on now, in the face now
    Moment m_best = Moment::None;
    std::optional<Screenshots::Frame> m_bestFrame;
    std::set<int> m_photographed[2];  // states, expanded and collapsed
};
