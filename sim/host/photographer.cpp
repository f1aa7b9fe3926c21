/*
 * Picks, look by look, the moment to photograph each screen in each face. Look treats a change of
 * scene, round or face as a new screen and finishes the old one first. Rate grades the look, and
 * only a better grade replaces the kept frame. Finish writes that frame and marks the state done
 * for its face, so later looks at that state are skipped. Missing lists the states from 1 to 14
 * still without a photograph.
 */
#include "sim/host/photographer.h"

#include <cstdio>

#include "sim/contact_sheet.h"

namespace {

// Long enough on one screen, while the companion plays it, for its hints to show.
constexpr win::DWORD kSettleMs = 1000;
// The game's kinds of screen are its states 1 to 14.
constexpr int kScreenKinds = 14;

const char* FaceName(bool collapsed) {
    return collapsed ? "collapsed" : "expanded";
}

bool SameScreen(const View& a, const View& b) {
    return a.scene == b.scene && a.round == b.round && a.collapsed == b.collapsed;
}

}  // namespace

std::string PhotographCaption(int state, bool collapsed) {
    // The sheet's font has capitals only.
    return std::to_string(state) + "  " + sim::ScreenName(state) + " - " +
           (collapsed ? "COLLAPSED" : "EXPANDED");
}

Photographer::Moment Photographer::Rate(const View& view) const {
    // This ties the reading to this screen: the window must have painted after the first look at
    // it. For a screen first seen at look 10, a paint recorded after 9 looks is older and rates
    // None.
    const bool shown = view.playing && view.painted && view.shownState == view.state &&
                       view.shownAfterLooks >= m_screen->look;
    if (!shown) return Moment::None;
    return view.tick - m_screen->tick >= kSettleMs ? Moment::Settled : Moment::Shown;
}

void Photographer::Look(const View& view) {
    if (!m_screen || !SameScreen(view, *m_screen)) {
        Finish();
        m_screen = view;
    }
    if (m_photographed[view.collapsed].count(view.state)) return;
    const Moment moment = Rate(view);
    // Only a strictly better grade replaces the frame, so among Shown moments the first one is
    // kept.
    if (moment <= m_best) return;
    m_best = moment;
    m_bestFrame = Screenshots::Grab(view.area);
    if (moment == Moment::Settled) Finish();
}

void Photographer::Finish() {
    if (m_bestFrame) {
        const View& view = *m_screen;
        m_photographed[view.collapsed].insert(view.state);
        char name[48];
        std::snprintf(name, sizeof name, "%s-state-%02d", FaceName(view.collapsed), view.state);
        m_screenshots.Take(name, PhotographCaption(view.state, view.collapsed), *m_bestFrame);
    }
    m_best = Moment::None;
    m_bestFrame.reset();
}

std::vector<std::string> Photographer::Missing(bool collapsed) const {
    std::vector<std::string> missing;
    for (int state = 1; state <= kScreenKinds; ++state) {
        if (!m_photographed[collapsed].count(state))
            missing.push_back(std::to_string(state) + " " + sim::ScreenName(state));
    }
    return missing;
}
