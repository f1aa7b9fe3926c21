// The three play buttons of the companion's dialog under a person's clicks: when auto-play steps
// and stops, the one-shot of Play Hint, what the buttons refuse while they cannot act, and what
// the status line says meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/tandry_display.h"
#include "companion_at_work.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "screen/hint_state.h"
#include "screen/screen_state.h"
#include "sim/scene.h"
#include "ui/ui_fixture.h"

namespace {

// The ticks at which the program pressed or released the mouse button in the game's window.
std::vector<win::DWORD> ClicksInGame(const sim::Browser& browser, desktop::InputEvent::Kind kind) {
    const win::RECT window = probe::ScreenRect(browser.Window());
    std::vector<win::DWORD> ticks;
    for (const desktop::InputEvent& event : desktop::InputLog()) {
        const bool inside = event.cursor.x >= window.left && event.cursor.x < window.right &&
                            event.cursor.y >= window.top && event.cursor.y < window.bottom;
        if (event.kind == kind && inside) ticks.push_back(event.tick);
    }
    return ticks;
}

class AutoPlayPace : public CompanionAtWork, public testing::WithParamInterface<int> {};

// The press brings the game to the front at once, and the first step comes half a second after
// it; each next one play speed x 301 ms after the step before has ended, which is when its click
// has put the cursor back, 20 ms after the release.
TEST_P(AutoPlayPace, BringsTheGameInFrontAndStepsAfterHalfASecondThenEverySpeedTimes301Ms) {
    const int speed = GetParam();
    WriteSettings("[SPEED]\nPlaySpeed:=" + std::to_string(speed) + "\n");
    Run([&] {
        const sim::Browser& browser = MonitorGame(TitleForEver());
        ClickTheSkin();
        ASSERT_EQ(win::GetForegroundWindow(), Dialog().m_hWnd);
        desktop::ClearInputLog();
        Press(kAutoPlayButton);
        const win::DWORD pressed = win::GetTickCount();
        EXPECT_EQ(win::GetForegroundWindow(), browser.Window());
        RunFor(500 + 4 * speed * 301);
        const std::vector<win::DWORD> downs =
            ClicksInGame(browser, desktop::InputEvent::ButtonDown);
        const std::vector<win::DWORD> ups = ClicksInGame(browser, desktop::InputEvent::ButtonUp);
        ASSERT_GE(downs.size(), 4u);
        ASSERT_GE(ups.size(), downs.size() - 1);
        EXPECT_EQ(downs[0] - pressed, 500u);
        for (std::size_t i = 1; i < downs.size(); ++i)
            EXPECT_EQ(downs[i] - (ups[i - 1] + 20), static_cast<win::DWORD>(speed * 301)) << i;
    });
}

INSTANTIATE_TEST_SUITE_P(Speeds, AutoPlayPace, testing::Values(1, 4));

class StoppedAutoPlay : public CompanionAtWork {
  protected:
    // Starts auto-play once the clock may show, plays a few seconds and switches it off again.
    static void PlayAFewSecondsAfterTheFirstMinute() {
        desktop::AdvanceTime(60'000);
        RunFor(100);
        Press(kAutoPlayButton);
        ASSERT_TRUE(g_autoPlay);
        RunFor(3500);
        Press(kAutoPlayButton);
        ASSERT_FALSE(g_autoPlay);
    }
};

TEST_F(StoppedAutoPlay, TheClockKeepsItsLastTextAndCountsAgainFromTheNextStart) {
    Run([&] {
        MonitorGame(TitleForEver());
        PlayAFewSecondsAfterTheFirstMinute();
        EXPECT_EQ(Status(kElapsedSlot), "00:00:03");
        RunFor(5000);
        EXPECT_EQ(Status(kElapsedSlot), "00:00:03");
        Press(kAutoPlayButton);
        RunFor(1500);
        EXPECT_EQ(Status(kElapsedSlot), "00:00:01");
    });
}

// The game is kept in front only while auto-play runs: afterwards the person's own window stays.
TEST_F(StoppedAutoPlay, TheGameIsNoLongerBroughtToTheFront) {
    Run([&] {
        MonitorGame(TitleForEver());
        Press(kAutoPlayButton);
        RunFor(1500);
        Press(kAutoPlayButton);
        ClickTheSkin();
        RunFor(5000);
        EXPECT_EQ(win::GetForegroundWindow(), Dialog().m_hWnd);
    });
}

// A play time chosen in the options while auto-play runs counts from the options' OK: an hour
// later the current game is the last.
TEST_F(CompanionAtWork, APlayTimeChosenInTheOptionsDuringAutoPlayCountsFromTheirOk) {
    Run([&] {
        MonitorGame(TitleForEver());
        Press(kAutoPlayButton);
        RunFor(1000);
        const auto playTimeList = [] {
            return probe::Control(win::FindWindowA(nullptr, "Program options"), 1041);
        };
        Script script;
        script.Then([&] { user::Click(probe::Centre(playTimeList())); });
        script.Then([&] {
            for (int i = 0; i < 6; ++i)
                user::Press(win::VK_UP);  // from "Never Stop" to "1 hour"
        });
        script.Then([&] { user::Click(probe::Centre(playTimeList())); });
        script.Then([] { user::Press(win::VK_RETURN); });
        ASSERT_TRUE(desktop::ChooseMenuCommand(Dialog().m_hWnd, 32771));
        PumpMessages();  // the options, until their OK
        ASSERT_TRUE(script.Finished());
        EXPECT_EQ(g_playTime, 0);
        desktop::AdvanceTime(3'599'000);
        RunFor(100);
        EXPECT_TRUE(g_alwaysPlayAgain);
        desktop::AdvanceTime(1000);
        RunFor(100);
        EXPECT_FALSE(g_alwaysPlayAgain);
        EXPECT_TRUE(g_autoPlay);
    });
}

// A play-time limit chosen for one run of auto-play does not outlive it: hours after the stop,
// always-play-again (the options' "Always play again") is still on.
TEST_F(StoppedAutoPlay, ThePlayTimeLimitGoesWithIt) {
    WriteSettings("[AUTO-PLAY]\nPlayTime:=0\n");
    Run([&] {
        MonitorGame(TitleForEver());
        PlayAFewSecondsAfterTheFirstMinute();
        desktop::AdvanceTime(3'600'000);
        RunFor(100);
        EXPECT_TRUE(g_alwaysPlayAgain);
    });
}

bool HintPointZeroShown() {
    const auto lock = LockHints();
    return g_hintPoints[0].x > -1 && g_hintPoints[0].y > -1;
}

// The companion monitors the first hidden-object picture of the game, hints only on demand.
class HintsOnDemand : public CompanionAtWork {
  protected:
    void SetUp() override {
        CompanionAtWork::SetUp();
        WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    }
    sim::Browser& MonitorHiddenObjects() {
        sim::Browser& browser = MonitorGame(sim::Game::DefaultFlow());
        browser.GetGame().GoTo(3);
        browser.Refresh();
        EXPECT_TRUE(RunUntil([] { return g_screenState == kHiddenObjects; }, 5000));
        return browser;
    }
};

// Play Hint is one hint: when the solver was still thinking as the step asked, the hint is
// clicked once it is done, and then auto-play is off again.
TEST_F(HintsOnDemand, APlayHintThatWaitedForTheSolverStopsAfterItsClick) {
    Run([&] {
        sim::Browser& browser = MonitorHiddenObjects();
        Press(kShowHintButton);
        ASSERT_TRUE(RunUntil([] { return !g_thinking && HintPointZeroShown(); }, 2000));
        SlowSolverRun solver;
        Press(kPlayHintButton);
        ASSERT_TRUE(g_autoPlay);
        RunFor(1000);
        EXPECT_EQ(browser.GetGame().FoundCount(), 0);
        solver.End();
        EXPECT_TRUE(RunUntil([] { return !g_autoPlay; }, 100));
        EXPECT_EQ(browser.GetGame().FoundCount(), 1);
        RunFor(3000);
        EXPECT_FALSE(g_autoPlay);
        EXPECT_EQ(browser.GetGame().FoundCount(), 1);
        EXPECT_TRUE(Enabled(kPlayHintButton));
    });
}

// The 20 ms wait for the solver marks the hint as used from its first tick on, so the solver
// runs again for the next hint however long this run takes.
TEST_F(HintsOnDemand, ShowHintMarksTheHintUsedWhileTheSolverStillThinks) {
    Run([&] {
        MonitorHiddenObjects();
        ASSERT_FALSE(g_hintUsed);
        SlowSolverRun solver;
        Press(kShowHintButton);
        RunFor(40);
        EXPECT_TRUE(g_hintUsed);
        EXPECT_TRUE(g_thinking);
    });
}

// While the solver thinks, the status line says so and auto-play's steps wait for it; then they
// go on.
TEST_F(HintsOnDemand, WhileTheSolverThinksAutoPlayWaitsAndTheStatusLineSaysSo) {
    Run([&] {
        const sim::Browser& browser = MonitorGame(TitleForEver());
        const auto clicks = [&] { return ClicksInGame(browser, desktop::InputEvent::ButtonDown); };
        {
            SlowSolverRun solver;
            RunFor(600);
            EXPECT_EQ(Status(kActivitySlot), "Thinking...");
            desktop::ClearInputLog();
            Press(kAutoPlayButton);
            RunFor(2000);
            EXPECT_EQ(Status(kActivitySlot), "Thinking...");
            EXPECT_TRUE(clicks().empty());
        }
        const win::DWORD done = win::GetTickCount();
        RunFor(1500);
        EXPECT_EQ(Status(kActivitySlot), "Playing...");
        // The waiting step ends at the next 20 ms look at the solver; the next step comes the
        // usual play speed x 301 ms after it.
        ASSERT_FALSE(clicks().empty());
        EXPECT_GE(clicks()[0] - done, 2u * 301);
        EXPECT_LE(clicks()[0] - done, 20u + 2 * 301);
        Press(kAutoPlayButton);
        RunFor(600);
        EXPECT_EQ(Status(kActivitySlot), "Monitoring game...");
    });
}

// A one-shot whose solver found nothing has played nothing: it goes on, and plays the hint of
// the next run.
TEST_F(HintsOnDemand, APlayHintWhoseSolverFoundNothingTriesAgain) {
    Run([&] {
        sim::Browser& browser = MonitorHiddenObjects();
        {
            SlowSolverRun solver;
            Press(kPlayHintButton);
            ASSERT_TRUE(g_autoPlay);
            RunFor(1000);
        }
        RunFor(30);
        EXPECT_TRUE(g_autoPlay);
        EXPECT_EQ(browser.GetGame().FoundCount(), 0);
        EXPECT_TRUE(RunUntil([] { return !g_autoPlay; }, 5000));
        EXPECT_EQ(browser.GetGame().FoundCount(), 1);
    });
}

// Until the companion has located the game, Play Hint and Show Hint do nothing, even where the
// game could be found at once. (The marks the panel showed last stay as they were.)
TEST_F(HintsOnDemand, ThePlayAndShowHintButtonsWaitUntilTheGameIsLocated) {
    Run([&] {
        g_lastMarks.fill({0, 0});
        ShowGame(TitleForEver());
        const auto located = [] { return Status(kActivitySlot) == "Monitoring game..."; };
        for (int tries = 0; tries < 1000 && !located(); ++tries) {
            Press(kShowHintButton);
            if (located()) break;
            Press(kPlayHintButton);
            ASSERT_FALSE(g_autoPlay);
            RunFor(10);
        }
        ASSERT_TRUE(located());
        EXPECT_TRUE(std::all_of(g_lastMarks.begin(), g_lastMarks.end(),
                                [](win::POINT p) { return p.x == 0 && p.y == 0; }));
    });
}

// The companion's steps with nothing solved yet, as in a program just started.
class CompanionSteps : public CompanionTest {
  protected:
    void SetUp() override {
        ResetSolverState();
        CompanionTest::SetUp();
    }
};

// The dialog disables both hint buttons during auto-play; a press that reaches them all the same
// starts nothing and marks nothing.
TEST_F(CompanionSteps, TheHintButtonsDoNothingWhileAutoPlayRuns) {
    StartCompanion();
    ShowGame(TitleForEver());
    ASSERT_TRUE(
        RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
    steps_->OnAutoPlay();
    ASSERT_TRUE(RunUntil([&] { return steps_->ReadyForStep() && !g_thinking; }, 2000));
    const std::size_t marked = view_.marks.size();
    steps_->OnShowHint();
    steps_->OnPlayHint();
    RunFor(100);
    EXPECT_TRUE(g_autoPlay);
    EXPECT_FALSE(g_playHintOnce);
    EXPECT_EQ(view_.faces, std::vector<bool>{true});
    EXPECT_EQ(view_.marks.size(), marked);
}

// During auto-play the monitor only keeps the status line: the panel gets no marks from it.
TEST_F(CompanionSteps, DuringAutoPlayTheMonitorMarksNothing) {
    StartCompanion();
    ShowGame(TitleForEver());
    ASSERT_TRUE(
        RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
    steps_->OnAutoPlay();
    const std::size_t marked = view_.marks.size();
    RunFor(3000);
    EXPECT_EQ(view_.marks.size(), marked);
    EXPECT_EQ(view_.texts[kActivitySlot], "Playing...");
}

// Show Hint that must wait for the solver shows nothing meanwhile, nothing when the run found no
// hint, and the hint once when it found one.
TEST_F(CompanionSteps, AHintWaitedForIsShownOnceWhenTheSolverFoundOne) {
    g_alwaysHint = false;
    StartCompanion();
    ASSERT_TRUE(ReachHiddenObjects(ShowGame(sim::Game::DefaultFlow())));
    {
        SlowSolverRun solver;
        steps_->OnShowHint();
        RunFor(500);
        EXPECT_TRUE(view_.marks.empty());
    }
    RunFor(500);
    EXPECT_TRUE(view_.marks.empty());

    steps_->OnShowHint();
    ASSERT_TRUE(RunUntil([&] { return !view_.marks.empty(); }, 2000));
    {
        SlowSolverRun solver;
        steps_->OnShowHint();
        RunFor(500);
        EXPECT_EQ(view_.marks.size(), 1u);
    }
    RunFor(1000);
    EXPECT_EQ(view_.marks, (std::vector<ActionList>{{kHintAction}, {kHintAction}}));
}

// Auto-play switched off while its step waits for the solver gives the buttons back at once, but
// the step is still in progress: Play Hint and Show Hint do nothing until it has ended.
TEST_F(HintsOnDemand, PlayAndShowHintWaitForAStepStillInProgress) {
    Run([&] {
        MonitorGame(TitleForEver());
        {
            SlowSolverRun solver;
            Press(kAutoPlayButton);
            RunFor(600);
            Press(kAutoPlayButton);
            ASSERT_FALSE(g_autoPlay);
            ASSERT_TRUE(Enabled(kPlayHintButton));
            ASSERT_TRUE(Enabled(kShowHintButton));
            Press(kPlayHintButton);
            Press(kShowHintButton);
            RunFor(100);
            EXPECT_FALSE(g_autoPlay);
            EXPECT_TRUE(Enabled(kPlayHintButton));
            EXPECT_FALSE(g_hintUsed);
        }
        RunFor(100);
        Press(kPlayHintButton);
        EXPECT_TRUE(g_autoPlay);
    });
}

}  // namespace
