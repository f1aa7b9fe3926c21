// Auto-play end to end: whole games of the simulated game played unattended, the tallies, and
// every way auto-play ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "companion_fixture.h"
#include "sim/game_tally.h"

namespace {

class AutoPlayTest : public CompanionTest {
  protected:
    // Starts the companion on the endless game and waits until it monitors the game.
    sim::Browser& StartOnGame() {
        StartCompanion();
        sim::Browser& browser = ShowGame(sim::Game::DefaultFlow());
        EXPECT_TRUE(
            RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
        return browser;
    }
    // Runs while watching the game, until the condition holds or the time is up.
    template <class Condition>
    bool PlayUntil(Condition done, win::DWORD limit) {
        return RunUntil(
            [&] {
                watch_.Watch(browser_->GetGame());
                return done();
            },
            limit);
    }

    sim::GameWatch watch_;
};

TEST_F(AutoPlayTest, PlaysWholeGamesAndCountsWhatTheGameDrew) {
    sim::Browser& browser = StartOnGame();
    const win::POINT before = [] {
        win::POINT p;
        win::GetCursorPos(&p);
        return p;
    }();
    steps_->OnAutoPlay();
    ASSERT_TRUE(g_autoPlay);
    EXPECT_EQ(view_.faces, std::vector<bool>{true});
    win::POINT after;
    win::GetCursorPos(&after);
    EXPECT_EQ(after.y, before.y - 25);

    ASSERT_TRUE(PlayUntil([&] { return browser.GetGame().Round() == 2; }, 200'000));
    EXPECT_TRUE(g_autoPlay);
    const sim::GameTally& tally = watch_.Tally();
    EXPECT_EQ(tally.games, 2);
    EXPECT_EQ(view_.texts[kGamesSlot], "Games: " + std::to_string(tally.games));
    EXPECT_EQ(view_.texts[kHiScoreSlot], "HiScore: " + std::to_string(tally.hiScore));
    EXPECT_EQ(view_.texts[kTokensSlot], "Tokens: " + std::to_string(tally.tokens));
    // Between screens the monitor may be looking for the game again.
    EXPECT_NE(std::find(view_.activity.begin(), view_.activity.end(), "Playing..."),
              view_.activity.end());

    steps_->OnAutoPlay();
    EXPECT_FALSE(g_autoPlay);
    EXPECT_EQ(view_.faces, (std::vector<bool>{true, false}));
}

TEST_F(AutoPlayTest, ThePlayTimeLimitStopsAtTheNextEndScreen) {
    g_playTime = 0;  // one hour
    g_alwaysPlayAgain = false;
    sim::Browser& browser = StartOnGame();
    steps_->OnAutoPlay();
    EXPECT_TRUE(g_alwaysPlayAgain);
    RunFor(2000);
    // The hour passes at once; the game goes on to its end screen.
    desktop::AdvanceTime(3'600'000);
    RunFor(100);
    EXPECT_FALSE(g_alwaysPlayAgain);
    EXPECT_TRUE(g_autoPlay);
    ASSERT_TRUE(PlayUntil([] { return !g_autoPlay; }, 200'000));
    EXPECT_TRUE(sim::ShowsEndScreen(browser.GetGame()));
    EXPECT_EQ(browser.GetGame().Round(), 0);
    // Switching off with a limit chosen sets always-play-again again.
    EXPECT_TRUE(g_alwaysPlayAgain);
}

TEST_F(AutoPlayTest, TheUserHoldingTheButtonStillTakesOver) {
    StartOnGame();
    steps_->OnAutoPlay();
    RunFor(1500);
    desktop::MoveUserCursor(400, 900);
    desktop::HoldUserKey(win::VK_LBUTTON, true);
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 5000));
    desktop::HoldUserKey(win::VK_LBUTTON, false);
}

TEST_F(AutoPlayTest, HoldingTheButtonOverAutoPlayDoesNotStopIt) {
    StartOnGame();
    steps_->OnAutoPlay();
    RunFor(1500);
    win::RECT button;
    win::GetWindowRect(win::GetDlgItem(dialog_->handle(), kAutoPlayButton), &button);
    desktop::MoveUserCursor(button.left + 5, button.top + 5);
    desktop::HoldUserKey(win::VK_LBUTTON, true);
    RunFor(6000);
    EXPECT_TRUE(g_autoPlay);
    desktop::HoldUserKey(win::VK_LBUTTON, false);
}

TEST_F(AutoPlayTest, AClosedBrowserStopsAutoPlay) {
    StartOnGame();
    steps_->OnAutoPlay();
    RunFor(1500);
    browser_.reset();
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 3000));
    EXPECT_EQ(view_.faces.back(), false);
    RunFor(1000);
    EXPECT_EQ(view_.texts[kActivitySlot], "Game Not Found");
}

TEST_F(AutoPlayTest, PlayHintPlaysOneHintAndStops) {
    sim::Browser& browser = StartOnGame();
    browser.GetGame().GoTo(3);  // hidden objects
    browser.Refresh();
    ASSERT_EQ(browser.GetGame().State(), 11);
    ASSERT_TRUE(RunUntil([&] { return steps_->Screen().IsReady() && g_screenState == 11; }, 5000));
    win::POINT before;
    win::GetCursorPos(&before);
    steps_->OnPlayHint();
    ASSERT_TRUE(g_autoPlay);
    EXPECT_TRUE(g_playHintOnce);
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 10'000));
    EXPECT_FALSE(g_playHintOnce);
    EXPECT_EQ(browser.GetGame().FoundCount(), 1);
    EXPECT_EQ(browser.GetGame().SceneIndex(), 3);
}

// A Play Hint whose switch-on fails leaves no one-shot behind to cut the next AutoPlay short.
TEST_F(AutoPlayTest, AFailedPlayHintLeavesNoOneShot) {
    sim::Browser& browser = StartOnGame();
    ASSERT_TRUE(steps_->Screen().IsReady());
    win::ShowWindow(browser.Window(), win::SW_HIDE);
    steps_->OnPlayHint();
    EXPECT_FALSE(g_autoPlay);
    EXPECT_FALSE(g_playHintOnce);
    EXPECT_TRUE(view_.faces.empty());
}

// A screen with nothing to play, its anchor in the top-left quarter of a small browser window.
std::unique_ptr<sim::Browser> NothingToPlay(sim::BrowserOptions options) {
    std::vector<sim::Scene> scenes(1);
    scenes[0].state = 1;
    scenes[0].anchor = win::POINT{60, 20};
    scenes[0].buttons.emplace();
    options.kind = sim::BrowserKind::Firefox;
    options.pageWidth = 460;
    options.pageHeight = 300;
    return std::make_unique<sim::Browser>(sim::Game(std::move(scenes)), options);
}

// Starts the companion on a screen with nothing to play, and presses Play Hint once it reads it.
class NothingToPlayTest : public AutoPlayTest {
  protected:
    void PressPlayHint() {
        StartCompanion();
        browser_ = NothingToPlay({});
        ASSERT_TRUE(RunUntil(
            [&] {
                return steps_->Screen().IsReady() && steps_->Screen().DataLoaded() &&
                       g_screenState == 1;
            },
            10'000));
        win::GetCursorPos(&before_);
        steps_->OnPlayHint();
        ASSERT_TRUE(g_autoPlay);
    }

    win::POINT before_{};
};

TEST_F(NothingToPlayTest, AOneShotWithNothingToPlayGivesUpThreeSecondsAfterThePress) {
    PressPlayHint();
    const win::DWORD pressed = win::GetTickCount();
    win::POINT after;
    win::GetCursorPos(&after);
    // Play Hint leaves the cursor where it is.
    EXPECT_EQ(after.x, before_.x);
    EXPECT_EQ(after.y, before_.y);
    RunFor(2500);
    EXPECT_TRUE(g_autoPlay);
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 2000));
    EXPECT_GE(win::GetTickCount() - pressed, 3000u);
    EXPECT_FALSE(g_playHintOnce);
    EXPECT_EQ(view_.faces, (std::vector<bool>{true, false}));
}

// Every stop switches auto-play off only when it is on: the one-shot gives up on the tick whose
// reading finds its browser closed, and that tick's check for a lost game window must not switch
// auto-play on again with the other browser that a new search would find at once.
TEST_F(NothingToPlayTest, AStopOnTheTickThatLosesTheGameWindowLeavesAutoPlayOff) {
    PressPlayHint();
    sim::BrowserOptions aside;
    aside.left = 800;
    aside.top = 500;
    const std::unique_ptr<sim::Browser> other = NothingToPlay(aside);
    RunFor(1500);
    ASSERT_TRUE(g_autoPlay);
    ASSERT_TRUE(steps_->ReadyForStep());
    // The one-shot's patience is used up as the next step finds the game window gone.
    g_playHintStartTick = win::GetTickCount() - 3000;
    browser_.reset();
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 1000));
    RunFor(2000);
    EXPECT_FALSE(g_autoPlay);
    EXPECT_EQ(view_.faces, (std::vector<bool>{true, false}));
    // The monitor has found the other browser's game meanwhile.
    EXPECT_TRUE(steps_->Screen().IsReady());
}

// With always-play-again clear, the step that reads an end screen stops auto-play before it
// plays anything: the game stays on its end screen, counted once.
TEST_F(AutoPlayTest, AnEndScreenStopsAutoPlayWithoutPlaying) {
    g_alwaysPlayAgain = false;
    sim::Scene end;
    end.state = 12;
    end.tokens = 7;
    end.score = 420;
    end.next = {{19, 1}};
    sim::Scene again;
    again.state = 1;
    StartCompanion();
    sim::Browser& browser = ShowGame(sim::Game({end, again}));
    ASSERT_TRUE(
        RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
    ASSERT_EQ(view_.texts[kGamesSlot], "Games: 1");
    desktop::ClearInputLog();
    steps_->OnAutoPlay();
    ASSERT_TRUE(g_autoPlay);
    ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 2000));
    RunFor(2000);
    EXPECT_FALSE(g_autoPlay);
    EXPECT_EQ(browser.GetGame().SceneIndex(), 0);
    for (const desktop::InputEvent& event : desktop::InputLog())
        EXPECT_NE(event.kind, desktop::InputEvent::ButtonDown);
    EXPECT_EQ(view_.texts[kGamesSlot], "Games: 1");
    EXPECT_EQ(view_.texts[kTokensSlot], "Tokens: 7");
    EXPECT_EQ(view_.texts[kHiScoreSlot], "HiScore: 420");
}

TEST_F(AutoPlayTest, ButtonsDoNothingWhileTheGameIsNotLocated) {
    StartCompanion();
    RunFor(1000);
    steps_->OnAutoPlay();
    steps_->OnPlayHint();
    steps_->OnShowHint();
    EXPECT_FALSE(g_autoPlay);
    EXPECT_FALSE(g_playHintOnce);
    EXPECT_TRUE(view_.faces.empty());
    EXPECT_TRUE(view_.marks.empty());
}

}  // namespace
