// Every screen, drawn with its anchor at several allowed places and with each button's faces,
// is recognised by the reader's anchor tests as exactly its state, and each probe sees exactly
// the buttons the game shows, with the game's hit area as the probe's rectangle.
#include <gtest/gtest.h>

#include <string>

#include "reader_fixture.h"
#include "sim/game.h"

namespace {

using reader_model::Locate;
using reader_model::Probe;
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

class ScreenContract : public ReaderTest {
  protected:
    // The anchor tests run over the whole window, or over the 51 x 51 square the reader keeps
    // searching once it has found the anchor.
    void ExpectReaderSeesGame(const Game& game, const std::string& what, bool wholeWindow) {
        SCOPED_TRACE(what);
        const int width = Show(game.Render());
        const win::POINT a = InWindow(game.Anchor());
        const sim::Box area = wholeWindow
                                  ? sim::Box{0, 0, width - 1, kPageOrigin.y + sim::kPageHeight + 5}
                                  : sim::Box{a.x - 25, a.y - 25, a.x + 25, a.y + 25};
        const auto mark = reader_model::FindEdgeMark(kGameWindow, width);
        ASSERT_TRUE(mark.has_value());
        EXPECT_EQ(mark->x, kPageOrigin.x + 836);
        EXPECT_EQ(mark->y, kPageOrigin.y + 80);
        const reader_model::Location where = Locate(kGameWindow, area);
        ASSERT_EQ(where.state, game.State());
        ASSERT_EQ(where.anchor.x, kPageOrigin.x + game.Anchor().x);
        ASSERT_EQ(where.anchor.y, kPageOrigin.y + game.Anchor().y);
        for (int flag : reader_model::ProbedFlags(game.State())) {
            const reader_model::ProbeResult seen = Probe(kGameWindow, flag, where.anchor);
            if (flag == 21) {
                EXPECT_EQ(seen.shown, game.CurrentScene().glassTemplate != 0);
                EXPECT_EQ(seen.templateId, game.CurrentScene().glassTemplate);
                continue;
            }
            const std::optional<sim::ButtonView> button = game.Button(flag);
            ASSERT_EQ(seen.shown, button.has_value()) << "flag " << flag;
            if (!button) continue;
            EXPECT_EQ(seen.rect, button->hit.Offset(kPageOrigin.x, kPageOrigin.y))
                << "flag " << flag;
            EXPECT_EQ(seen.templateId, button->shownTemplate) << "flag " << flag;
        }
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
            // Two places are searched whole, so no earlier state's anchor shows anywhere; the
            // others, and the hover faces, around the anchor as the reader goes on doing.
            const bool checkedPlace = i == 0 || i + 1 == places.size();
            ExpectReaderSeesGame(game, where, checkedPlace);
            if (!checkedPlace) continue;
            for (const sim::ButtonView& b : game.Buttons()) {
                game.MoveCursor({(b.hit.left + b.hit.right) / 2, (b.hit.top + b.hit.bottom) / 2});
                ASSERT_TRUE(game.Button(b.flag)->hover);
                ExpectReaderSeesGame(game, where + " hovering " + std::to_string(b.flag), false);
            }
            game.ClearCursor();
        }
    }
}

}  // namespace
