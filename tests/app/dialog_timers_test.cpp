// The dialog's auxiliary timers on the simulated desktop: hiding in the tray, the monitor resting
// while the bug-report window is open, keeping the game in front, and the clock's first minute.
#include <gtest/gtest.h>

#include "app/dialog_timers.h"
#include "app/elapsed_clock.h"
#include "app/main_dialog_setup.h"
#include "app/tray_icon.h"
#include "companion_fixture.h"
#include "desktop/shell_script.h"

namespace {

TEST_F(CompanionTest, TheTrayTimerHidesTheDialogInTheTrayOnce) {
    g_trayIcon = MakeTrayIcon(dialog_->handle(), nullptr);
    // As a minimise to the tray arms it.
    win::SetTimer(dialog_->handle(), kTrayTimer, kTrayDelay, nullptr);
    RunFor(150);
    EXPECT_FALSE(win::IsWindowVisible(dialog_->handle()));
    ASSERT_EQ(desktop::TrayIcons().size(), 1u);
    EXPECT_EQ(desktop::TrayIcons()[0].window, dialog_->handle());
    RunFor(500);
    EXPECT_EQ(desktop::TrayIcons().size(), 1u);
    win::NOTIFYICONDATAA icon = g_trayIcon;
    RemoveTrayIcon(icon);
}

TEST_F(CompanionTest, TheMonitorRestsWhileTheBugReportWindowIsOpen) {
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &win::DefWindowProcA;
    windowClass.lpszClassName = "libBRDlg";
    win::RegisterClassA(&windowClass);
    const win::HWND bugReport =
        win::CreateWindowExA(0, "libBRDlg", "Send Bug Report", win::WS_OVERLAPPEDWINDOW, 10, 10,
                             300, 200, nullptr, nullptr, nullptr, nullptr);
    StartCompanion();
    RunFor(1200);
    EXPECT_TRUE(view_.activity.empty());
    win::DestroyWindow(bugReport);
    RunFor(600);
    EXPECT_EQ(view_.activity, std::vector<std::string>{"Game Not Found"});
}

TEST_F(CompanionTest, TheGameComesBackToTheFrontAfterOneGracePeriod) {
    StartCompanion();
    sim::Browser& browser = ShowGame(sim::Game::DefaultFlow());
    ASSERT_TRUE(RunUntil([&] { return steps_->Screen().IsReady(); }, 10'000));
    steps_->OnAutoPlay();
    ASSERT_TRUE(g_autoPlay);
    RunFor(600);
    RecordingWindow other(300, 300, 500, 500);
    win::SetForegroundWindow(other.handle());
    const win::DWORD lost = win::GetTickCount();
    ASSERT_TRUE(RunUntil([&] { return win::GetForegroundWindow() == browser.Window(); }, 6000));
    const win::DWORD back = win::GetTickCount() - lost;
    EXPECT_GE(back, 3000u);
    EXPECT_LE(back, 4100u);
}

TEST_F(CompanionTest, TheClockShowsNothingInTheFirstMinute) {
    StartCompanion();
    ShowGame(sim::Game::DefaultFlow());
    ASSERT_TRUE(RunUntil([&] { return steps_->Screen().IsReady(); }, 10'000));
    steps_->OnAutoPlay();
    const win::DWORD started = win::GetTickCount();
    RunUntil([&] { return !view_.texts[kElapsedSlot].empty(); }, 70'000);
    // The first text comes with the first clock tick after the start-up minute.
    EXPECT_GE(win::GetTickCount(), 60'000u);
    // The last clock tick came less than a second ago.
    const win::DWORD elapsed = win::GetTickCount() - started;
    EXPECT_TRUE(view_.texts[kElapsedSlot] == FormatElapsed(elapsed) ||
                view_.texts[kElapsedSlot] == FormatElapsed(elapsed - 1000))
        << view_.texts[kElapsedSlot] << " after " << elapsed << " ms";
}

}  // namespace
