// The hint buttons of the companion's dialog, Show Hint and Play Hint: what they show and play
// when the solver takes its time or finds nothing, what they refuse while they cannot act, and
// what the status line says meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/tandry_display.h"
#include "companion_at_work.h"
#include "desktop/desktop.h"
#include "screen/hint_state.h"
#include "screen/screen_state.h"

namespace {

bool HintPointZeroShown() {
    const auto lock = LockHints();
    return g_hintPoints[0].x > -1 && g_hintPoints[0].y > -1;
}

// The companion with hints only on demand.
class HintsOnDemand : public CompanionAtWork {
  protected:
    void SetUp() override {
        CompanionAtWork::SetUp();
        WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    }
    // The game turned to its first hidden-object picture, and the companion reading it.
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

// The dialog disables both hint buttons during auto-play; a press that reaches them all the same
// starts nothing and marks nothing.
TEST_F(CompanionTest, TheHintButtonsDoNothingWhileAutoPlayRuns) {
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
TEST_F(CompanionTest, DuringAutoPlayTheMonitorMarksNothing) {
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
TEST_F(CompanionTest, AHintWaitedForIsShownOnceWhenTheSolverFoundOne) {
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

}  // namespace
