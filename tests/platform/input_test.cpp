/*
 * Drives the desktop's input simulation through SendInput and checks where each event lands. For
 * moves this is the cursor position, for presses the physical state read by GetAsyncKeyState, and
 * for windows the queued messages. Key and button messages go to the capture holder or to the
 * focused or foreground window. GetKeyState follows those messages only as they are retrieved,
 * while the async state changes at once. Other tests cover the WM_MOUSEACTIVATE question asked
 * before a press activates a window, how activation, minimising and hiding move the focus, and the
 * input log. The helpers build one-event INPUT records and require each send to be accepted.
 */
#include <algorithm>
#include <cmath>

#include "platform_fixture.h"

namespace {

using InputTest = PlatformTest;

// Fills only the mouse part. dx and dy are a relative move unless MOUSEEVENTF_ABSOLUTE is set, in
// which case they are on the 0 to 65535 scale.
win::INPUT MouseInput(win::DWORD flags, win::LONG dx = 0, win::LONG dy = 0) {
    win::INPUT input{};
    input.type = win::INPUT_MOUSE;
    input.mi = win::MOUSEINPUT{dx, dy, 0, flags, 0, 0};
    return input;
}

void Send(const win::INPUT& input) {
    // SendInput returns how many events it took; anything other than 1 records a fatal failure.
    ASSERT_EQ(win::SendInput(1, &input, sizeof(input)), 1u);
}

void MoveAbsolute(win::LONG dx, win::LONG dy) {
    Send(MouseInput(win::MOUSEEVENTF_MOVE | win::MOUSEEVENTF_ABSOLUTE, dx, dy));
}

// Both ways the program may truncate its forward mapping land back on the same pixel.
TEST_F(InputTest, EveryPixelSurvivesTheAbsoluteMappingRoundTrip) {
    for (int pixels : {1280, 1024}) {
        // The absolute scale maps 0 to pixel 0 and 65535 to the last pixel, which is 1279 across
        // or 1023 down.
        int last = pixels - 1;
        for (int p = 0; p < pixels; ++p) {
            // For p = 640 on the 1280-wide screen, both forms give 32793: 65535 / 1279 * 640 is
            // 32793.1, and 640 * 65535 / 1279 is 32793 remainder 153. That value must map back to
            // 640.
            auto scaled = static_cast<win::LONG>(65535.0 / last * p);
            auto integer = static_cast<win::LONG>(static_cast<long long>(p) * 65535 / last);
            for (win::LONG d : {scaled, integer}) {
                MoveAbsolute(d, d);
                win::POINT cursor;
                win::GetCursorPos(&cursor);
                // Both coordinates get the same value, so the 1280 pass checks x and the 1024 pass
                // checks y.
                ASSERT_EQ(pixels == 1280 ? cursor.x : cursor.y, p) << "absolute " << d;
            }
        }
    }
}

TEST_F(InputTest, AbsoluteExtremesAndRelativeMovesStayOnScreen) {
    // The top of the scale lands on the last pixel in each direction.
    MoveAbsolute(65535, 65535);
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1279);
    EXPECT_EQ(cursor.y, 1023);
    // From 1279, 1023, a move of -5, +10 reaches 1274 across; down it would reach 1033, which is
    // held at 1023.
    Send(MouseInput(win::MOUSEEVENTF_MOVE, -5, 10));
    win::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1274);
    EXPECT_EQ(cursor.y, 1023);
}

TEST_F(InputTest, InjectedPressesShowInTheAsyncKeyStateWhileHeld) {
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_LBUTTON), 0);
    Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
    // 0x8000 is the high bit, set while the button is held. The result is cast because the return
    // type is signed.
    EXPECT_EQ(static_cast<unsigned short>(win::GetAsyncKeyState(win::VK_LBUTTON)), 0x8000u);
    Send(MouseInput(win::MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_LBUTTON), 0);

    win::INPUT key{};
    key.type = win::INPUT_KEYBOARD;
    key.ki = win::KEYBDINPUT{win::VK_CONTROL, 0, 0, 0, 0};
    Send(key);
    EXPECT_EQ(static_cast<unsigned short>(win::GetAsyncKeyState(win::VK_CONTROL)), 0x8000u);
    key.ki.dwFlags = win::KEYEVENTF_KEYUP;
    Send(key);
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_CONTROL), 0);

    // A key held by the user through the desktop shows in the async state just as an injected one
    // does.
    desktop::HoldUserKey(win::VK_RBUTTON, true);
    EXPECT_EQ(static_cast<unsigned short>(win::GetAsyncKeyState(win::VK_RBUTTON)), 0x8000u);
}

TEST_F(InputTest, WithSwappedButtonsAPhysicalRightPressIsAPrimaryClick) {
    desktop::SetSwapButtons(true);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_SWAPBUTTON), 1);
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    win::POINT client{};
    win::ClientToScreen(window, &client);
    win::SetCursorPos(client.x + 10, client.y + 20);
    Send(MouseInput(win::MOUSEEVENTF_RIGHTDOWN));
    // The async state is physical: the right button is down, the left one is not.
    EXPECT_EQ(static_cast<unsigned short>(win::GetAsyncKeyState(win::VK_RBUTTON)), 0x8000u);
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_LBUTTON), 0);
    Send(MouseInput(win::MOUSEEVENTF_RIGHTUP));
    // Pump delivers the queued clicks. With swapped buttons the right press arrives as the primary
    // one, so the messages are left-button ones.
    Pump();
    std::vector<Delivered> clicks;
    for (const Delivered& d : delivered())
        if (d.window == window && d.message >= win::WM_LBUTTONDOWN &&
            d.message <= win::WM_RBUTTONUP)
            clicks.push_back(d);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].message, win::WM_LBUTTONDOWN);
    EXPECT_EQ(clicks[0].wParam, win::MK_LBUTTON);
    // The cursor was placed 10 and 20 pixels into the client area, so lParam carries client
    // coordinates.
    EXPECT_EQ(clicks[0].lParam, win::MAKELPARAM(10, 20));
    EXPECT_EQ(clicks[1].message, win::WM_LBUTTONUP);
}

TEST_F(InputTest, KeysGoToTheForegroundWindowAndGetKeyStateFollowsTheMessages) {
    // Static so the capture-less window procedure can set it; it is reset here because it outlives
    // each run.
    static bool controlSeenWithZero;
    controlSeenWithZero = false;
    win::WNDCLASSA keyClass;
    keyClass.lpszClassName = "KeyWindow";
    keyClass.lpfnWndProc = [](win::HWND h, win::UINT m, win::WPARAM w,
                              win::LPARAM l) -> win::LRESULT {
        if (m == win::WM_KEYDOWN && w == '0')
            controlSeenWithZero = (win::GetKeyState(win::VK_CONTROL) & 0x8000) != 0;
        return win::DefWindowProcA(h, m, w, l);
    };
    win::RegisterClassA(&keyClass);
    win::HWND window = win::CreateWindowExA(0, "KeyWindow", "", win::WS_VISIBLE | win::WS_POPUP, 0,
                                            0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(win::GetForegroundWindow(), window);
    win::INPUT chord[4] = {};
    const win::WORD keys[4] = {win::VK_CONTROL, '0', '0', win::VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        chord[i].type = win::INPUT_KEYBOARD;
        chord[i].ki.wVk = keys[i];
        chord[i].ki.dwFlags = i < 2 ? 0 : win::KEYEVENTF_KEYUP;
    }
    ASSERT_EQ(win::SendInput(4, chord, sizeof(win::INPUT)), 4u);
    // All four events are already in, so the async state shows Control up before any message is
    // handled.
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_CONTROL), 0);  // the chord is over physically
    Pump();
    EXPECT_TRUE(controlSeenWithZero);
    // Once all four messages are handled, the message-driven state shows Control released as well.
    EXPECT_EQ(win::GetKeyState(win::VK_CONTROL), 0);
}

// A focus left in a control of another window does not keep the keyboard from the window that
// was brought to the front since.
TEST_F(InputTest, KeysFollowTheWindowBroughtToTheFront) {
    win::HWND dialog = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND control = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 10, 10, 20, 20, dialog);
    win::SetFocus(control);
    win::HWND browser = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 200, 0, 100, 100);
    win::SetForegroundWindow(browser);
    // Bringing browser to the front moves the focus to it, away from the control.
    EXPECT_EQ(win::GetFocus(), browser);
    win::INPUT key = {};
    key.type = win::INPUT_KEYBOARD;
    key.ki.wVk = '0';
    Send(key);
    Pump();
    auto toBrowser = MessagesTo(browser);
    EXPECT_NE(std::find(toBrowser.begin(), toBrowser.end(), win::WM_KEYDOWN), toBrowser.end());
    auto toControl = MessagesTo(control);
    EXPECT_EQ(std::find(toControl.begin(), toControl.end(), win::WM_KEYDOWN), toControl.end());
    // The control is told it lost the focus but receives no key.
    EXPECT_NE(std::find(toControl.begin(), toControl.end(), win::WM_KILLFOCUS), toControl.end());
}

// What the top-level window in the tests below answers to WM_MOUSEACTIVATE; 0 for the default.
win::LRESULT g_answer = 0;

win::LRESULT Answering(win::HWND window, win::UINT message, win::WPARAM wParam,
                       win::LPARAM lParam) {
    if (message == win::WM_MOUSEACTIVATE && g_answer) {
        // Records the question by hand, because the answer is returned here instead of going
        // through Record.
        PlatformTest::delivered().push_back({window, message, wParam, lParam});
        return g_answer;
    }
    return PlatformTest::Record(window, message, wParam, lParam);
}

// A press in an inactive window asks it (its parent deciding first) whether to activate its
// top-level window and whether the press still counts; a press in the active one asks nothing.
TEST_F(InputTest, APressInAnInactiveWindowActivatesItUnlessItAnswersOtherwise) {
    struct Case {
        win::LRESULT answer;
        bool activated;
        bool pressDelivered;
    };
    // An answer of 0 makes Answering pass the message on to Record, and the expected results then
    // match MA_ACTIVATE.
    const Case cases[] = {{0, true, true},
                          {win::MA_ACTIVATE, true, true},
                          {win::MA_ACTIVATEANDEAT, true, false},
                          {win::MA_NOACTIVATE, false, true},
                          {win::MA_NOACTIVATEANDEAT, false, false}};
    for (const Case& c : cases) {
        // Each case starts from a fresh desktop, so the class is registered again and the last
        // case's windows are gone.
        desktop::Reset();
        delivered().clear();
        g_answer = c.answer;
        win::WNDCLASSA answering;
        answering.lpfnWndProc = &Answering;
        answering.lpszClassName = "Answering";
        win::RegisterClassA(&answering);
        win::HWND back = win::CreateWindowExA(0, "Answering", "", win::WS_VISIBLE | win::WS_POPUP,
                                              0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        win::HWND button = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 10, 10, 50, 50, back);
        // front overlaps back from x 80 to 100 and, being created last, is the foreground window.
        win::HWND front = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 80, 0, 100, 100);
        ASSERT_EQ(win::GetForegroundWindow(), front);
        // 20,20 lies inside button (x 10 to 60) and outside front, so the press hits the inactive
        // window's child.
        win::SetCursorPos(20, 20);
        Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
        Send(MouseInput(win::MOUSEEVENTF_LEFTUP));
        Pump();
        std::vector<win::UINT> toButton = MessagesTo(button);
        auto asked = std::find(toButton.begin(), toButton.end(), win::WM_MOUSEACTIVATE);
        ASSERT_NE(asked, toButton.end()) << c.answer;
        const std::vector<win::UINT> toBack = MessagesTo(back);
        // The question also reaches back, the parent of button.
        EXPECT_NE(std::find(toBack.begin(), toBack.end(), win::WM_MOUSEACTIVATE), toBack.end())
            << c.answer;
        auto press = std::find(toButton.begin(), toButton.end(), win::WM_LBUTTONDOWN);
        EXPECT_EQ(press != toButton.end(), c.pressDelivered) << c.answer;
        if (c.pressDelivered) {
            // When the press is delivered, the question comes before it.
            EXPECT_LT(asked, press) << c.answer;
        }
        // The release is delivered in every case, even when the press is eaten.
        EXPECT_NE(std::find(toButton.begin(), toButton.end(), win::WM_LBUTTONUP), toButton.end());
        EXPECT_EQ(win::GetForegroundWindow(), c.activated ? back : front) << c.answer;
        // 90,50 lies where back and front overlap, so the window found there shows which one is on
        // top.
        EXPECT_EQ(win::WindowFromPoint({90, 50}), c.activated ? back : front) << c.answer;

        // Pressing again in the window that is now active asks nothing.
        delivered().clear();
        Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
        Send(MouseInput(win::MOUSEEVENTF_LEFTUP));
        Pump();
        toButton = MessagesTo(button);
        // The second press asks again only when back stayed inactive.
        EXPECT_EQ(
            std::find(toButton.begin(), toButton.end(), win::WM_MOUSEACTIVATE) != toButton.end(),
            !c.activated)
            << c.answer;
    }
    // Resets the global so Answering passes messages straight through for any later test.
    g_answer = 0;
}

// Activation gives the keyboard focus to a window that is not minimised, and takes it from any
// other window when the activated one is minimised; restoring the active window gives it the
// focus. With no focus anywhere the active window hears keys as system keys.
TEST_F(InputTest, ActivationTakesTheFocusAndKeysWithoutOneAreSystemKeys) {
    enum Setup { Activated, FocusDropped, ActivatedMinimised, FocusLeftBehind, Restored };
    struct Case {
        const char* what;
        Setup setup;
        bool focused;
        win::UINT down, up;
    };
    // focused says whether window ends up with the focus; down and up are the messages the key is
    // expected to arrive as.
    const Case cases[] = {
        {"activated", Activated, true, win::WM_KEYDOWN, win::WM_KEYUP},
        {"focus dropped", FocusDropped, false, win::WM_SYSKEYDOWN, win::WM_SYSKEYUP},
        {"activated while minimised", ActivatedMinimised, false, win::WM_SYSKEYDOWN,
         win::WM_SYSKEYUP},
        {"activated while minimised, the focus in another window", FocusLeftBehind, false,
         win::WM_SYSKEYDOWN, win::WM_SYSKEYUP},
        {"restored while active", Restored, true, win::WM_KEYDOWN, win::WM_KEYUP},
    };
    for (const Case& c : cases) {
        desktop::Reset();
        delivered().clear();
        win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
        win::HWND other = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 200, 0, 100, 100);
        // FocusLeftBehind puts the focus in other before window is activated; the other cases
        // start with no focus.
        win::SetFocus(c.setup == FocusLeftBehind ? other : nullptr);
        if (c.setup != Activated && c.setup != FocusDropped)
            win::ShowWindow(window, win::SW_MINIMIZE);
        // Cleared again so that only notices caused by activation and the later steps are counted.
        delivered().clear();
        win::SetForegroundWindow(window);
        if (c.setup == FocusDropped) win::SetFocus(nullptr);
        if (c.setup == Restored) win::ShowWindow(window, win::SW_RESTORE);
        EXPECT_EQ(win::GetFocus(), c.focused ? window : nullptr) << c.what;
        const auto notified = [&](win::HWND to, win::UINT message) {
            return std::count_if(delivered().begin(), delivered().end(), [&](const Delivered& d) {
                // wParam 0 picks the notices that name no other window: a focus gained from
                // nowhere, or lost to nowhere.
                return d.window == to && d.message == message && d.wParam == 0;
            });
        };
        // FocusDropped takes the focus on activation and then drops it, so it still sees one
        // WM_SETFOCUS.
        const bool tookFocus = c.focused || c.setup == FocusDropped;
        EXPECT_EQ(notified(window, win::WM_SETFOCUS), tookFocus ? 1 : 0) << c.what;
        EXPECT_EQ(notified(other, win::WM_KILLFOCUS), c.setup == FocusLeftBehind ? 1 : 0) << c.what;
        win::INPUT key = {};
        key.type = win::INPUT_KEYBOARD;
        key.ki.wVk = 'A';
        Send(key);
        win::MSG message;
        // The key is taken straight from the queue with PeekMessageA, not dispatched, so its
        // target and kind can be checked.
        ASSERT_TRUE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) << c.what;
        EXPECT_EQ(message.hwnd, window) << c.what;
        EXPECT_EQ(message.message, c.down) << c.what;
        // GetKeyState shows 'A' down once its down message has been retrieved.
        EXPECT_TRUE(win::GetKeyState('A') & 0x8000) << c.what;
        key.ki.dwFlags = win::KEYEVENTF_KEYUP;
        Send(key);
        ASSERT_TRUE(win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) << c.what;
        EXPECT_EQ(message.message, c.up) << c.what;
        EXPECT_FALSE(win::GetKeyState('A') & 0x8000) << c.what;
    }
}

// Hiding or minimising the window with the focus, when no other window can take it, leaves the
// keyboard nowhere and tells the window so.
TEST_F(InputTest, TheOnlyWindowHiddenOrMinimisedLosesTheFocus) {
    // Both commands leave no visible, unminimised window that could take the focus.
    for (const int command : {win::SW_HIDE, win::SW_MINIMIZE}) {
        desktop::Reset();
        win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
        win::HWND child = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 0, 0, 10, 10, window);
        win::SetFocus(child);
        delivered().clear();
        win::ShowWindow(window, command);
        EXPECT_EQ(win::GetFocus(), nullptr) << command;
        const std::vector<win::UINT> toChild = MessagesTo(child);
        // Exactly one WM_KILLFOCUS reaches the child that held the focus.
        EXPECT_EQ(std::count(toChild.begin(), toChild.end(), win::WM_KILLFOCUS), 1) << command;
    }
}

TEST_F(InputTest, MouseMessagesGoToTheCaptureHolderWhereverTheCursorIs) {
    win::HWND left = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND right = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 200, 0, 100, 100);
    win::SetCapture(left);
    // 250,50 lies inside right and not inside left, yet the capture decides the target.
    win::SetCursorPos(250, 50);
    Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
    Pump();
    auto toLeft = MessagesTo(left);
    EXPECT_NE(std::find(toLeft.begin(), toLeft.end(), win::WM_LBUTTONDOWN), toLeft.end());
    auto toRight = MessagesTo(right);
    EXPECT_EQ(std::find(toRight.begin(), toRight.end(), win::WM_LBUTTONDOWN), toRight.end());
}

TEST_F(InputTest, TheInputLogRecordsEveryEventWithTickAndCursor) {
    // Advances the clock so the tick logged with each event can be checked as 40.
    desktop::AdvanceTime(40);
    MoveAbsolute(0, 0);
    win::INPUT clicks[] = {MouseInput(win::MOUSEEVENTF_LEFTDOWN),
                           MouseInput(win::MOUSEEVENTF_LEFTUP)};
    ASSERT_EQ(win::SendInput(2, clicks, sizeof(win::INPUT)), 2u);
    const auto log = desktop::InputLog();
    // One move and two clicks give three entries, in the order they were sent.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, desktop::InputEvent::Move);
    EXPECT_EQ(log[1].kind, desktop::InputEvent::ButtonDown);
    EXPECT_EQ(log[1].key, win::VK_LBUTTON);
    EXPECT_EQ(log[2].kind, desktop::InputEvent::ButtonUp);
    EXPECT_EQ(log[2].tick, 40u);
    // The cursor logged with the release is where the absolute move to 0,0 left it.
    EXPECT_EQ(log[2].cursor.x, 0);
    // A size one byte short of INPUT makes SendInput take nothing.
    EXPECT_EQ(win::SendInput(1, clicks, sizeof(win::INPUT) - 1), 0u);
}

}  // namespace
