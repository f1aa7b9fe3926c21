/*
 * Checks desktop::RunModalLoop, which pumps the thread's messages until its done predicate holds.
 * It returns true when done and false when a quit arrives or nothing could ever arrive. Virtual
 * time jumps to each timer's due time, so the expected tick counts and timer counts are exact.
 */
#include "desktop/modal_loop.h"

#include "platform_fixture.h"

namespace {

using ModalLoopTest = PlatformTest;

// Counts log entries for one window and message, in any order.
int Count(win::HWND window, win::UINT message) {
    int n = 0;
    for (const Delivered& d : PlatformTest::delivered())
        if (d.window == window && d.message == message) ++n;
    return n;
}

TEST_F(ModalLoopTest, TimersOfEveryWindowOfTheThreadRunUntilDone) {
    win::HWND owner = MakeWindow(win::WS_POPUP | win::WS_VISIBLE, 0, 0, 20, 20);
    win::HWND other = MakeWindow(win::WS_POPUP, 30, 0, 20, 20);
    win::SetTimer(owner, 1, 100, nullptr);
    win::SetTimer(other, 2, 300, nullptr);
    win::DWORD start = win::GetTickCount();
    // The loop advances time only up to each next due time and stops as soon as the predicate
    // holds at 1000 ms.
    EXPECT_TRUE(desktop::RunModalLoop([&] { return win::GetTickCount() - start >= 1000; }));
    // The 100 ms timer fires at 100, 200, up to 1000: ten times.
    EXPECT_EQ(Count(owner, win::WM_TIMER), 10);
    // The 300 ms timer of a hidden window is still served, at 300, 600 and 900: three times.
    EXPECT_EQ(Count(other, win::WM_TIMER), 3);
    EXPECT_EQ(win::GetTickCount() - start, 1000u);
}

TEST_F(ModalLoopTest, DoneIsCheckedBeforeWaitingAndAfterEachMessage) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 20, 20);
    // Done at once: returns true without waiting, even with nothing queued.
    EXPECT_TRUE(desktop::RunModalLoop([] { return true; }));
    win::PostMessageA(window, win::WM_USER, 1, 0);
    win::PostMessageA(window, win::WM_USER, 2, 0);
    // Checked after each message, so the loop stops once the first WM_USER is dispatched and the
    // second stays queued.
    EXPECT_TRUE(desktop::RunModalLoop([&] { return Count(window, win::WM_USER) == 1; }));
    win::MSG left;
    ASSERT_TRUE(win::PeekMessageA(&left, window, win::WM_USER, win::WM_USER, win::PM_REMOVE));
    EXPECT_EQ(left.wParam, 2u);
}

TEST_F(ModalLoopTest, AQuitEndsTheLoopAndReachesTheOuterLoop) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 20, 20);
    win::SetTimer(window, 1, 100, nullptr);
    win::PostQuitMessage(3);
    // A pending quit ends the loop with false even though a timer could keep it busy.
    EXPECT_FALSE(desktop::RunModalLoop([] { return false; }));
    win::MSG message;
    // The quit is left for the outer loop with its exit code 3 intact.
    EXPECT_EQ(win::GetMessageA(&message, nullptr, 0, 0), win::FALSE);
    EXPECT_EQ(message.message, win::WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(ModalLoopTest, AnEmptyVirtualDesktopEndsTheLoopInsteadOfHanging) {
    // No windows and no timers: no message can ever come, so the loop returns false instead of
    // waiting forever.
    EXPECT_FALSE(desktop::RunModalLoop([] { return false; }));
}

}  // namespace
