// The companion's game work end to end on the simulated desktop: the status line while it looks
// for the game, hints on the game's pictures, and the refresh's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "companion_fixture.h"
#include "screen/hint_state.h"

namespace {

TEST_F(CompanionTest, TheStatusLineFollowsTheGameAsItAppears) {
    StartCompanion();
    EXPECT_FALSE(ButtonEnabled(kAutoPlayButton));
    RunFor(1200);
    EXPECT_TRUE(ButtonEnabled(kAutoPlayButton));
    EXPECT_TRUE(ButtonEnabled(kPlayHintButton));
    EXPECT_EQ(view_.texts[kActivitySlot], "Game Not Found");
    EXPECT_EQ(view_.texts[kGamesSlot], "Games: 0");
    EXPECT_EQ(view_.texts[kHiScoreSlot], "HiScore: 0");
    EXPECT_EQ(view_.texts[kTokensSlot], "Tokens: 0");

    // A zoomed page hides the game until the companion has reset the zoom.
    sim::BrowserOptions zoomed;
    zoomed.zoom = 1.25;
    ShowGame(sim::Game::DefaultFlow(), zoomed);
    ASSERT_TRUE(
        RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
    EXPECT_EQ(view_.activity,
              (std::vector<std::string>{"Game Not Found", "searching for game area",
                                        "Searching for game area", "Monitoring game..."}));
}

// The hint point of the last marks, in page coordinates; none while no hint is marked.
std::optional<win::POINT> MarkedHint(const RecordingView& view, const sim::Browser& browser) {
    if (view.marks.empty() || view.marks.back() != ActionList{kHintAction}) return std::nullopt;
    Point hint;
    {
        const auto lock = LockHints();
        hint = g_hintPoints[0];
    }
    const win::POINT origin = browser.GameToWindow({0, 0});
    return win::POINT{hint.x - origin.x, hint.y - origin.y};
}

bool Inside(const sim::Box& box, win::POINT p) {
    return p.x >= box.left - 2 && p.x <= box.right + 2 && p.y >= box.top - 2 &&
           p.y <= box.bottom + 2;
}

class HintTest : public CompanionTest, public testing::WithParamInterface<int> {};

// With always-hint on, the panel marks a point of something still to find on the picture.
TEST_P(HintTest, AlwaysHintMarksSomethingToFind) {
    StartCompanion();
    sim::Browser& browser = ShowGame(sim::Game::DefaultFlow());
    const std::vector<sim::Scene> round = sim::Game::DefaultRound();
    const auto scene = std::find_if(round.begin(), round.end(),
                                    [](const sim::Scene& s) { return s.state == GetParam(); });
    ASSERT_NE(scene, round.end());
    browser.GetGame().GoTo(static_cast<int>(scene - round.begin()));
    browser.Refresh();

    std::optional<win::POINT> hint;
    ASSERT_TRUE(RunUntil([&] { return (hint = MarkedHint(view_, browser)).has_value(); }, 20'000));
    const sim::Game& game = browser.GetGame();
    bool onSomething = false;
    for (const sim::HiddenObject& o : game.Objects())
        onSomething |= Inside(o.box, *hint);
    for (const sim::Difference& d : game.Differences()) {
        onSomething |= Inside(d.left, *hint) || Inside(d.right, *hint);
    }
    EXPECT_TRUE(onSomething) << hint->x << "," << hint->y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, HintTest, testing::Values(11, 9));

// With always-hint off the monitor never marks anything; Show Hint marks one hint on demand,
// waiting for the solver through its 20 ms timer.
TEST_F(CompanionTest, ShowHintMarksAHintOnDemand) {
    g_alwaysHint = false;
    StartCompanion();
    sim::Browser& browser = ShowGame(sim::Game::DefaultFlow());
    ASSERT_TRUE(ReachHiddenObjects(browser));
    RunFor(2000);
    EXPECT_TRUE(view_.marks.empty());

    steps_->OnShowHint();
    std::optional<win::POINT> hint;
    ASSERT_TRUE(RunUntil([&] { return (hint = MarkedHint(view_, browser)).has_value(); }, 2000));
    bool onObject = false;
    for (const sim::HiddenObject& o : browser.GetGame().Objects())
        onObject |= Inside(o.box, *hint);
    EXPECT_TRUE(onObject) << hint->x << "," << hint->y;
    // Showing is not playing.
    EXPECT_EQ(browser.GetGame().FoundCount(), 0);
    EXPECT_FALSE(g_autoPlay);
}

}  // namespace
