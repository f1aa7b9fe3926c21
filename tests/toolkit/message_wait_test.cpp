#include "toolkit/message_wait.h"

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "support/recording_window.h"

namespace {

constexpr win::UINT_PTR kTimerId = 105;

TEST(WaitPumpingMessagesTest, DispatchesTimersThatFallDueDuringTheWait) {
    desktop::Reset();
    RecordingWindow window(10, 10, 200, 100);
    win::SetTimer(window.handle(), kTimerId, 50, nullptr);
    const win::DWORD start = win::GetTickCount();
    WaitPumpingMessages(200);
    EXPECT_EQ(win::GetTickCount() - start, 200u);
    // Due at 50, 100 and 150; the one due at 200 waits for the next loop.
    EXPECT_EQ(window.Received(win::WM_TIMER).size(), 3u);
}

TEST(WaitPumpingMessagesTest, LastsItsTimeAcrossTheTickCountWrap) {
    struct Case {
        win::DWORD startTick;
        win::DWORD milliseconds;
    };
    for (const Case c : {Case{0, 0}, Case{1000, 1}, Case{0xFFFFFFC0u, 100}, Case{0xFFFFFFFFu, 3}}) {
        desktop::Settings settings;
        settings.startTick = c.startTick;
        desktop::Reset(settings);
        WaitPumpingMessages(c.milliseconds);
        EXPECT_EQ(win::GetTickCount() - c.startTick, c.milliseconds) << c.startTick;
    }
}

TEST(WaitPumpingMessagesTest, QuitPostedDuringTheWaitStaysForItsOwnLoop) {
    desktop::Reset();
    RecordingWindow window(10, 10, 200, 100);
    window.onMessage = [](const RecordingWindow::Message& m) {
        if (m.message == win::WM_TIMER) win::PostQuitMessage(7);
    };
    win::SetTimer(window.handle(), kTimerId, 50, nullptr);
    const win::DWORD start = win::GetTickCount();
    WaitPumpingMessages(200);

    EXPECT_EQ(win::GetTickCount() - start, 200u);
    EXPECT_EQ(window.Received(win::WM_TIMER).size(), 1u);
    win::MSG message;
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE));
    EXPECT_EQ(message.message, win::WM_QUIT);
    EXPECT_EQ(message.wParam, 7u);
}

TEST(PumpMessagesTest, DispatchesWhatWaitsAndLeavesTheQuit) {
    desktop::Reset();
    RecordingWindow window(10, 10, 200, 100);
    win::PostMessageA(window.handle(), win::WM_APP, 1, 0);
    EXPECT_TRUE(PumpMessages());
    EXPECT_EQ(window.Received(win::WM_APP).size(), 1u);

    win::PostQuitMessage(3);
    EXPECT_FALSE(PumpMessages());
    win::MSG message;
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE));
    EXPECT_EQ(message.message, win::WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
