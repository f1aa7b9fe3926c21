/*
 * Checks the order and filtering of the virtual desktop's message queue: a posted message, input,
 * paint, timer and quit are retrieved in that fixed order, however they were queued. It also
 * covers how a quit is filtered, how a window-filtered wait moves virtual time, how paint stops
 * once the window is validated, cross-thread sends, destruction, and subclassing. Every window
 * uses the fixture's Record procedure, so the tests read back from its delivery log what reached
 * each window.
 */
#include <thread>

#include "platform_fixture.h"

namespace {

using MessageQueueTest = PlatformTest;

// A private message number above WM_APP, so no platform message is mistaken for it.
constexpr win::UINT kPing = win::WM_APP + 1;

TEST_F(MessageQueueTest, MessagesComeInThePlatformsOrder) {
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 50, 50);
    // The visible window starts invalid; pumping now empties the queue, so the WM_PAINT counted
    // below comes only from the InvalidateRect.
    Pump();  // the first paint
    win::SetTimer(window, 1, 10, nullptr);
    // Moves virtual time exactly to the 10 ms due time, so WM_TIMER is ready without any waiting.
    desktop::AdvanceTime(10);
    // Queued first of all, yet expected last: a quit is handed out only once nothing else is
    // waiting.
    win::PostQuitMessage(3);
    win::InvalidateRect(window, nullptr, win::FALSE);
    win::SetCursorPos(10, 10);  // input: a mouse move
    win::PostMessageA(window, kPing, 0, 0);

    std::vector<win::UINT> order;
    win::MSG message;
    // Stops at the quit, so anything still queued behind it is left alone.
    while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
        order.push_back(message.message);
        if (message.message == win::WM_QUIT) {
            EXPECT_EQ(message.wParam, 3u);
            break;
        }
        // Dispatching the paint reaches Record and then DefWindowProc, which validates the window;
        // without that, WM_PAINT would come back on every peek.
        win::DispatchMessageA(&message);
    }
    EXPECT_EQ(order, (std::vector<win::UINT>{kPing, win::WM_MOUSEMOVE, win::WM_PAINT, win::WM_TIMER,
                                             win::WM_QUIT}));
}

// A quit passes every range of messages but no window filter: it is a thread message.
TEST_F(MessageQueueTest, AQuitSurvivesWindowFilteredAndNonRemovingPeeksAndPassesAnyRange) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::PostQuitMessage(0);
    win::MSG message;
    // The quit belongs to the thread, not to a window, so a peek filtered on a window does not see
    // it.
    EXPECT_FALSE(win::PeekMessageA(&message, window, 0, 0, win::PM_REMOVE));
    // PM_NOREMOVE leaves the quit queued, so the next peek finds it again.
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_NOREMOVE));
    EXPECT_EQ(message.message, win::WM_QUIT);
    ASSERT_TRUE(
        win::PeekMessageA(&message, nullptr, win::WM_TIMER, win::WM_TIMER, win::PM_NOREMOVE));
    EXPECT_EQ(message.message, win::WM_QUIT);
    // GetMessage returns FALSE for a quit even outside its range and removes it, so the queue is
    // empty afterwards.
    EXPECT_EQ(win::GetMessageA(&message, nullptr, win::WM_KEYDOWN, win::WM_CHAR), win::FALSE);
    EXPECT_EQ(message.message, win::WM_QUIT);
    EXPECT_FALSE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE));
}

TEST_F(MessageQueueTest, AWaitFilteredOnAWindowLetsTimeMovePastWhatItCannotTake) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::HWND other = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::PostQuitMessage(0);
    win::PostMessageA(other, kPing, 0, 0);
    win::SetTimer(window, 1, 100, nullptr);
    win::MSG message;
    // Neither the quit nor the ping to the other window can satisfy this wait, so it advances
    // virtual time to the window's timer instead of returning or hanging.
    EXPECT_EQ(win::GetMessageA(&message, window, 0, 0), win::TRUE);
    EXPECT_EQ(message.message, win::WM_TIMER);
    // The clock stops exactly at the timer's 100 ms due time, not past it.
    EXPECT_EQ(win::GetTickCount(), 100u);
}

TEST_F(MessageQueueTest, PaintComesWhileInvalidAndStopsOnceValidated) {
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 50, 40);
    win::MSG message;
    // A visible window is created invalid, so a WM_PAINT is already waiting.
    ASSERT_TRUE(win::PeekMessageA(&message, nullptr, win::WM_PAINT, win::WM_PAINT, win::PM_REMOVE));
    win::PAINTSTRUCT paint;
    win::HDC dc = win::BeginPaint(window, &paint);
    EXPECT_NE(dc, nullptr);
    // The paint rectangle covers the whole 50 by 40 client area, because nothing has validated any
    // part of it yet.
    EXPECT_EQ(paint.rcPaint.right, 50);
    EXPECT_EQ(paint.rcPaint.bottom, 40);
    win::EndPaint(window, &paint);
    // EndPaint validated the window, so no further WM_PAINT is generated.
    EXPECT_FALSE(
        win::PeekMessageA(&message, nullptr, win::WM_PAINT, win::WM_PAINT, win::PM_REMOVE));
    win::RECT part{5, 5, 10, 10};
    win::InvalidateRect(window, &part, win::FALSE);
    win::RECT update;
    // Only the 5..10 square is invalid, so the update rectangle starts at 5.
    EXPECT_TRUE(win::GetUpdateRect(window, &update, win::FALSE));
    EXPECT_EQ(update.left, 5);
    win::UpdateWindow(window);  // DefWindowProc validates
    EXPECT_FALSE(win::GetUpdateRect(window, &update, win::FALSE));
    // BeginPaint and EndPaint leave no device context alive.
    EXPECT_EQ(desktop::Live().dcs, 0);
}

TEST_F(MessageQueueTest, ASendFromAnotherThreadIsDeliveredByTheNextPump) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    delivered().clear();
    win::LRESULT result = -1;
    // SendMessage from a thread other than the window's returns 0 without waiting for that thread,
    // so the join cannot deadlock.
    std::thread worker([&] { result = win::SendMessageA(window, kPing, 1, 2); });
    worker.join();  // never waits for the window's thread
    EXPECT_EQ(result, 0);
    // The send has not run Record yet; it waits on the window's own thread.
    EXPECT_TRUE(MessagesTo(window).empty());
    win::MSG message;
    // The peek runs the pending sent message itself and still reports that no posted message was
    // found.
    EXPECT_FALSE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE));  // sent, not returned
    EXPECT_EQ(MessagesTo(window), (std::vector<win::UINT>{kPing}));
}

TEST_F(MessageQueueTest, ADestroyedWindowLosesItsQueueAndTimers) {
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10);
    win::HWND child = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 0, 0, 5, 5, window);
    // A posted ping and the child's timer are both pending at destruction; neither may arrive
    // afterwards.
    win::PostMessageA(window, kPing, 0, 0);
    win::SetTimer(child, 1, 10, nullptr);
    delivered().clear();
    EXPECT_TRUE(win::DestroyWindow(window));
    // Destruction delivers only WM_DESTROY and WM_NCDESTROY; the posted ping is dropped with the
    // window.
    EXPECT_EQ(MessagesTo(window), (std::vector<win::UINT>{win::WM_DESTROY, win::WM_NCDESTROY}));
    EXPECT_EQ(MessagesTo(child), (std::vector<win::UINT>{win::WM_DESTROY, win::WM_NCDESTROY}));
    // Entry 0 is the parent's WM_DESTROY, so the child's WM_DESTROY at index 1 shows the parent is
    // told before its children.
    EXPECT_EQ(delivered()[1].window, child);  // the parent's WM_DESTROY comes first
    // Goes well past the child's 10 ms timer, which would fire here had destruction not removed
    // it.
    desktop::AdvanceTime(100);
    win::MSG message;
    EXPECT_FALSE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE));
    EXPECT_FALSE(win::IsWindow(child));
    // A second destroy of a handle that is gone fails.
    EXPECT_FALSE(win::DestroyWindow(window));
    EXPECT_EQ(desktop::Live().windows, 0);
}

TEST_F(MessageQueueTest, SubclassingChainsThroughCallWindowProc) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    // The procedure is a captureless lambda turned into a plain function pointer by the unary
    // plus, so the state it uses has to be static.
    static win::WNDPROC original;
    static int seen;
    seen = 0;
    original = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(window, win::GWLP_WNDPROC,
                               reinterpret_cast<win::LONG_PTR>(
                                   +[](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                                       if (m == kPing) ++seen;
                                       return win::CallWindowProcA(original, h, m, w, l);
                                   })));
    // SetWindowLongPtr returns the previous procedure, the fixture's Record.
    EXPECT_EQ(original, &PlatformTest::Record);
    win::SendMessageA(window, kPing, 0, 0);
    EXPECT_EQ(seen, 1);
    // Record still sees the message, reached through CallWindowProcA after the subclass counted
    // it.
    EXPECT_EQ(MessagesTo(window).back(), kPing);
}

}  // namespace
