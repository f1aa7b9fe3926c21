/*
 * Tests the platform's window timers on the virtual clock. WaitPumping copies the program's wait
 * of pump then Sleep(1), and TicksOf counts the WM_TIMER records that reached a window procedure.
 * Each test sets timers, moves time with AdvanceTime, Sleep or GetMessageA, pumps, and then counts
 * ticks or inspects the queue.
 */
#include "platform_fixture.h"

namespace {

using TimerTest = PlatformTest;

// The program's wait: pump, then sleep one millisecond, until the time is up.
void WaitPumping(win::DWORD milliseconds) {
    // Unsigned subtraction keeps the elapsed time right across the 32-bit wrap; each round
    // advances the clock by one millisecond.
    win::DWORD start = win::GetTickCount();
    while (win::GetTickCount() - start < milliseconds) {
        PlatformTest::Pump();
        win::Sleep(1);
    }
}

// Counts only what reached the window procedure, so a timer with a callback adds nothing.
int TicksOf(win::HWND window, win::UINT_PTR id) {
    int ticks = 0;
    for (const Delivered& d : PlatformTest::delivered())
        if (d.window == window && d.message == win::WM_TIMER && d.wParam == id) ++ticks;
    return ticks;
}

// 99 ms gives no tick; 99 + 251 = 350 gives ticks at 100, 200 and 300.
TEST_F(TimerTest, ATimerFiresInsideAPumpedWait) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 105, 100, nullptr);
    WaitPumping(99);
    EXPECT_EQ(TicksOf(window, 105), 0);
    WaitPumping(251);
    EXPECT_EQ(TicksOf(window, 105), 3);
}

// AdvanceTime(500) makes both timers due. Timer 1, ten periods late, ticks once and counts on from
// 500. The nested wait runs from 500 to 700 and ends on the sleep that reaches 700 without pumping
// again, so 700 adds no tick.
TEST_F(TimerTest, TimersFireInNestedPumpingLoops) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 1, 50, nullptr);
    win::SetTimer(window, 2, 500, nullptr);
    int nestedTicks = 0;
    bool nested = false;
    // Timer 2's handler waits, as the auto-play step does, and timer 1 keeps ticking inside it.
    desktop::AdvanceTime(500);
    win::MSG message;
    while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
        if (message.message == win::WM_TIMER && message.wParam == 2 && !nested) {
            nested = true;
            int before = TicksOf(window, 1);
            WaitPumping(200);
            nestedTicks = TicksOf(window, 1) - before;
        }
        win::DispatchMessageA(&message);
    }
    EXPECT_TRUE(nested);
    EXPECT_EQ(nestedTicks, 3);  // at 550, 600 and 650
}

// At 150 one tick is pending; killing the timer also drops that queued message, and a second kill
// fails because the timer is gone.
TEST_F(TimerTest, KillingATimerDropsItsPendingTick) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 7, 100, nullptr);
    desktop::AdvanceTime(150);
    win::MSG message;
    ASSERT_TRUE(
        win::PeekMessageA(&message, window, win::WM_TIMER, win::WM_TIMER, win::PM_NOREMOVE));
    EXPECT_TRUE(win::KillTimer(window, 7));
    EXPECT_FALSE(win::PeekMessageA(&message, window, 0, 0, win::PM_REMOVE));
    EXPECT_FALSE(win::KillTimer(window, 7));
}

// After the late tick at 1000 the next one is due at 1100, not at a backlog of earlier periods.
TEST_F(TimerTest, ALateTimerGivesOneTickAndCountsOnFromThen) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 3, 100, nullptr);
    desktop::AdvanceTime(1000);  // ten periods late
    Pump();
    EXPECT_EQ(TicksOf(window, 3), 1);
    desktop::AdvanceTime(99);
    Pump();
    EXPECT_EQ(TicksOf(window, 3), 1);
    desktop::AdvanceTime(1);
    Pump();
    EXPECT_EQ(TicksOf(window, 3), 2);
}

// Setting the timer again at 90 moves its due time to 190, so 180 gives nothing and 190 gives one
// tick.
TEST_F(TimerTest, SettingAnExistingTimerAgainRestartsIt) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 4, 100, nullptr);
    desktop::AdvanceTime(90);
    win::SetTimer(window, 4, 100, nullptr);
    desktop::AdvanceTime(90);
    Pump();
    EXPECT_EQ(TicksOf(window, 4), 0);
    desktop::AdvanceTime(10);
    Pump();
    EXPECT_EQ(TicksOf(window, 4), 1);
}

// Starting 50 below the wrap, the timer is due at 0 and the tick after 120 ms is 70.
TEST_F(TimerTest, TheTickCountWrapsWithoutBreakingUnsignedDifferences) {
    desktop::Settings settings;
    settings.startTick = 0xFFFFFFFFu - 49;
    desktop::Reset(settings);
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 9, 100, nullptr);
    win::DWORD start = win::GetTickCount();
    WaitPumping(120);
    win::DWORD now = win::GetTickCount();
    EXPECT_LT(now, start);  // wrapped
    EXPECT_EQ(now - start, 120u);
    EXPECT_EQ(now, 70u);
    EXPECT_EQ(TicksOf(window, 9), 1);
}

// With an empty queue GetMessageA jumps the clock to the timer's 300; once the timer is killed
// nothing could arrive, so it returns -1.
TEST_F(TimerTest, GetMessageMovesTheClockToTheNextTimerAndNeverHangs) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 5, 300, nullptr);
    win::MSG message;
    ASSERT_EQ(win::GetMessageA(&message, nullptr, 0, 0), win::TRUE);
    EXPECT_EQ(message.message, win::WM_TIMER);
    EXPECT_EQ(win::GetTickCount(), 300u);
    win::KillTimer(window, 5);
    EXPECT_EQ(win::GetMessageA(&message, nullptr, 0, 0), -1);
}

// The counter is static because only a capture-less lambda converts to a TIMERPROC; dispatch calls
// it, and no WM_TIMER reaches the window procedure.
TEST_F(TimerTest, ATimerProcedureIsCalledByDispatch) {
    static int calls;
    calls = 0;
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetTimer(window, 6, 10, [](win::HWND, win::UINT message, win::UINT_PTR id, win::DWORD) {
        if (message == win::WM_TIMER && id == 6) ++calls;
    });
    desktop::AdvanceTime(10);
    Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TicksOf(window, 6), 0);
}

// The wall clock counts whole seconds of virtual time, so 2500 ms adds 2; SetWallClock replaces
// the value, and time() also stores it through a non-null pointer.
TEST_F(TimerTest, TheWallClockFollowsTheVirtualClock) {
    std::time_t start = win::time(nullptr);
    EXPECT_EQ(start, desktop::Settings{}.wallClock);
    win::Sleep(2500);
    EXPECT_EQ(win::time(nullptr), start + 2);
    desktop::SetWallClock(1000);
    std::time_t out = 0;
    EXPECT_EQ(win::time(&out), 1000);
    EXPECT_EQ(out, 1000);
}

// Only callbacks that a live timer registered are called; a posted WM_TIMER names no code.
TEST_F(TimerTest, DispatchCallsOnlyTheCallbackOfALiveTimer) {
    static int calls;
    calls = 0;
    win::TIMERPROC count = [](win::HWND, win::UINT, win::UINT_PTR, win::DWORD) { ++calls; };
    // A thread timer has no window, so the platform picks a nonzero id.
    win::UINT_PTR id = win::SetTimer(nullptr, 0, 100, count);
    ASSERT_NE(id, 0u);
    desktop::AdvanceTime(100);
    win::MSG message;
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, win::WM_TIMER, win::WM_TIMER, win::PM_REMOVE));
    win::DispatchMessageA(&message);
    EXPECT_EQ(calls, 1);

    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    ASSERT_TRUE(win::PostMessageA(window, win::WM_TIMER, id, reinterpret_cast<win::LPARAM>(count)));
    Pump();
    EXPECT_EQ(calls, 1);

    // Setting the thread timer's id again restarts that timer rather than adding one.
    desktop::AdvanceTime(50);
    // At 150 the timer restarts with the same id and is due at 250: nothing at 200, one tick at
    // 250.
    EXPECT_EQ(win::SetTimer(nullptr, id, 100, count), id);
    desktop::AdvanceTime(50);
    EXPECT_FALSE(
        win::PeekMessageA(&message, nullptr, win::WM_TIMER, win::WM_TIMER, win::PM_NOREMOVE));
    desktop::AdvanceTime(50);
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, win::WM_TIMER, win::WM_TIMER, win::PM_REMOVE));
    // The message is already out of the queue when the timer dies; dispatching it afterwards calls
    // nothing.
    EXPECT_TRUE(win::KillTimer(nullptr, id));
    EXPECT_FALSE(win::KillTimer(nullptr, id));
    win::DispatchMessageA(&message);
    EXPECT_EQ(calls, 1);
}

}  // namespace
