// The AutoPlay button of the companion's dialog under a person's clicks: the pace of auto-play's
// steps, what a stop ends, and a play time chosen while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion_at_work.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "ui/ui_fixture.h"

namespace {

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

}  // namespace
