// Every screen, drawn with its anchor at several allowed places and with each button's faces,
// is located by the reader as exactly its state, and each probe sees exactly the buttons the game
// shows, by the template the game draws, with the game's hit area as the probe's rectangle.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reader_fixture.h"
#include "sim/game.h"
#include "support/geometry_print.h"
#include "support/probed_flags.h"
#include "support/template_override.h"

namespace {

using sim::Game;
using sim::Scene;

struct Variant {
    std::string name;
    Scene scene;
    bool finish = false;  // find everything first, so the continue button shows
};

Scene Make(int state, void (*adjust)(Scene&) = nullptr) {
    Scene scene;
    scene.state = state;
    scene.seed = 40 + static_cast<std::uint32_t>(state);
    scene.tokens = 7;
    scene.score = 1230;
    if (adjust) adjust(scene);
    return scene;
}

std::vector<Variant> Variants() {
    std::vector<Variant> v;
    for (int state = 1; state <= 14; ++state)
        v.push_back({"state" + std::to_string(state), Make(state)});
    v.push_back({"4 skip", Make(4, [](Scene& s) { s.buttons = std::vector<int>{13}; })});
    v.push_back({"4 none", Make(4, [](Scene& s) { s.buttons = std::vector<int>{}; })});
    v.push_back({"8 anchor 250", Make(8, [](Scene& s) { s.anchorTemplate = 250; })});
    v.push_back({"8 anchor 252, face 251", Make(8, [](Scene& s) {
                     s.anchorTemplate = 252;
                     s.altContinueFace = true;
                 })});
    v.push_back({"8 no help", Make(8, [](Scene& s) { s.buttons = std::vector<int>{5}; })});
    v.push_back({"8 no buttons", Make(8, [](Scene& s) { s.buttons = std::vector<int>{}; })});
    v.push_back({"9 shift -1", Make(9, [](Scene& s) { s.leftShift = -1; })});
    v.push_back({"9 shift 3, no skip", Make(9, [](Scene& s) {
                     s.leftShift = 3;
                     s.buttons = std::vector<int>{};
                 })});
    v.push_back({"9 finished", Make(9), true});
    v.push_back({"11 glass 234", Make(11, [](Scene& s) { s.glassTemplate = 234; })});
    v.push_back({"11 glass 241, no header", Make(11, [](Scene& s) {
                     s.glassTemplate = 241;
                     s.listHeader = false;
                 })});
    v.push_back({"11 glass 242, no hint", Make(11, [](Scene& s) {
                     s.glassTemplate = 242;
                     s.buttons = std::vector<int>{};
                 })});
    v.push_back({"11 finished", Make(11), true});
    v.push_back({"12 anchor 997", Make(12, [](Scene& s) { s.anchorTemplate = 997; })});
    v.push_back({"12 anchor 996 layout 1", Make(12, [](Scene& s) {
                     s.anchorTemplate = 996;
                     s.numberLayout = 1;
                 })});
    v.push_back({"12 plain", Make(12, [](Scene& s) { s.anchorTemplate = 231; })});
    v.push_back({"12 plain without button", Make(12, [](Scene& s) {
                     s.anchorTemplate = 231;
                     s.buttons = std::vector<int>{};
                 })});
    v.push_back({"13 none", Make(13, [](Scene& s) { s.buttons = std::vector<int>{}; })});
    v.push_back({"14 anchor 197", Make(14, [](Scene& s) { s.anchorTemplate = 197; })});
    return v;
}

// The corners and the middle of the range the contract allows for the anchor.
std::vector<win::POINT> AnchorPlaces(int state) {
    const sim::AnchorRange r = sim::AllowedAnchors(state);
    return {{r.left, r.top},
            {r.right, r.bottom},
            {r.left, r.bottom},
            {r.right, r.top},
            {(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
}

void FinishPictures(Game& game) {
    for (const sim::HiddenObject& o : game.Objects()) {
        game.Click({(o.box.left + o.box.right) / 2, (o.box.top + o.box.bottom) / 2});
    }
    for (const sim::Difference& d : game.Differences()) {
        game.Click({(d.right.left + d.right.right) / 2, (d.right.top + d.right.bottom) / 2});
    }
    ASSERT_TRUE(game.Complete());
}

// The template the game draws for what the probe of a flag position looks for; 0 for none.
int DrawnTemplate(const Game& game, int flag) {
    if (flag == 21) return game.CurrentScene().glassTemplate;
    const std::optional<sim::ButtonView> button = game.Button(flag);
    return button ? button->shownTemplate : 0;
}

// The tick that searches sweep area `area` (1-6), as a tick after one that found nothing in the
// area before it does.
bool LocateInArea(GameScreen& screen, int area) {
    g_anchorFound = false;
    g_searchAreaIndex = area - 1;
    return screen.LocateGame();
}

class ScreenContract : public ReaderTest {
  protected:
    // Whichever area a sweep reaches first, the reader locates exactly this screen there or
    // nothing, so no other state's anchor shows anywhere in the window.
    void ExpectEveryAreaFindsTheGameOrNothing() {
        const Game& game = browser_->GetGame();
        bool found = false;
        for (int area = 1; area <= 6; ++area) {
            if (!LocateInArea(Reader(), area)) continue;
            found = true;
            ASSERT_EQ(g_screenState, game.State()) << "area " << area;
            ASSERT_EQ(Reader().Anchor(), InWindow(game.Anchor())) << "area " << area;
        }
        ASSERT_TRUE(found);
    }

    // The next tick searches the square around the anchor the reader keeps once it has found it.
    void ExpectReaderSeesGame(const std::string& what) {
        SCOPED_TRACE(what);
        const Game& game = browser_->GetGame();
        ASSERT_TRUE(Reader().LocateGame());
        ASSERT_EQ(g_searchAreaIndex, 7);
        ASSERT_EQ(g_screenState, game.State());
        ASSERT_EQ(Reader().Anchor(), InWindow(game.Anchor()));
        EXPECT_TRUE(g_resizeNeeded);
        EXPECT_EQ(g_edgeMarkPoint, InWindow(win::POINT{836, 80}));
        for (int flag : ProbedFlags(game.State(), true)) {
            SCOPED_TRACE(testing::Message() << "flag " << flag);
            const char seen = ProbeFlag(Reader(), flag);
            ASSERT_EQ(seen, GameShows(game, flag) ? 'X' : '.');
            if (seen == '.') continue;
            if (flag != 21) {
                EXPECT_EQ(Reader().ButtonRect(flag), ToRect(InWindow(game.Button(flag)->hit)));
            }
            // The play-again box has no template: its rectangle tells it from the fallback.
            if (const int drawn = DrawnTemplate(game, flag)) ExpectSeenOnlyBy(flag, drawn);
        }
    }

    // Without the template the game draws, the probe sees nothing: no other template of the
    // probe matched first. The tick before gives the probe its rectangles afresh.
    void ExpectSeenOnlyBy(int flag, int shownTemplate) {
        ASSERT_TRUE(Reader().LocateGame());
        const TemplateOverride unserved(shownTemplate);
        EXPECT_EQ(ProbeFlag(Reader(), flag), '.') << "not only template " << shownTemplate;
    }
};

TEST_F(ScreenContract, EveryStateIsReadAsItIsShownWhereverItsAnchorLies) {
    for (const Variant& variant : Variants()) {
        const std::vector<win::POINT> places = AnchorPlaces(variant.scene.state);
        for (size_t i = 0; i < places.size(); ++i) {
            Scene scene = variant.scene;
            scene.anchor = places[i];
            Game game({scene});
            if (variant.finish) FinishPictures(game);
            const std::string where = variant.name + " at " + std::to_string(places[i].x) + "," +
                                      std::to_string(places[i].y);
            SCOPED_TRACE(where);
            ShowToNewReader(std::move(game));
            // Two places are searched in every area; the others, and the hover faces, around the
            // anchor as the reader goes on doing once it has found it.
            const bool checkedPlace = i == 0 || i + 1 == places.size();
            if (checkedPlace) ExpectEveryAreaFindsTheGameOrNothing();
            KeepAnchor();
            ExpectReaderSeesGame("unhovered");
            if (!checkedPlace) continue;
            for (const sim::ButtonView& b : browser_->GetGame().Buttons()) {
                browser_->GetGame().MoveCursor(
                    {(b.hit.left + b.hit.right) / 2, (b.hit.top + b.hit.bottom) / 2});
                ASSERT_TRUE(browser_->GetGame().Button(b.flag)->hover);
                Repaint();
                ExpectReaderSeesGame("hovering " + std::to_string(b.flag));
            }
        }
    }
}

}  // namespace
