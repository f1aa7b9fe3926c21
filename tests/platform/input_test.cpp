#include <cmath>

#include "platform_fixture.h"

namespace {

using InputTest = PlatformTest;

win::INPUT MouseInput(win::DWORD flags, win::LONG dx = 0, win::LONG dy = 0) {
    win::INPUT input{};
    input.type = win::INPUT_MOUSE;
    input.mi = win::MOUSEINPUT{dx, dy, 0, flags, 0, 0};
    return input;
}

void Send(const win::INPUT& input) {
    ASSERT_EQ(win::SendInput(1, &input, sizeof(input)), 1u);
}

void MoveAbsolute(win::LONG dx, win::LONG dy) {
    Send(MouseInput(win::MOUSEEVENTF_MOVE | win::MOUSEEVENTF_ABSOLUTE, dx, dy));
}

// Both ways the program may truncate its forward mapping land back on the same pixel.
TEST_F(InputTest, EveryPixelSurvivesTheAbsoluteMappingRoundTrip) {
    for (int pixels : {1280, 1024}) {
        int last = pixels - 1;
        for (int p = 0; p < pixels; ++p) {
            auto scaled = static_cast<win::LONG>(65535.0 / last * p);
            auto integer = static_cast<win::LONG>(static_cast<long long>(p) * 65535 / last);
            for (win::LONG d : {scaled, integer}) {
                MoveAbsolute(d, d);
                win::POINT cursor;
                win::GetCursorPos(&cursor);
                ASSERT_EQ(pixels == 1280 ? cursor.x : cursor.y, p) << "absolute " << d;
            }
        }
    }
}

TEST_F(InputTest, AbsoluteExtremesAndRelativeMovesStayOnScreen) {
    MoveAbsolute(65535, 65535);
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1279);
    EXPECT_EQ(cursor.y, 1023);
    Send(MouseInput(win::MOUSEEVENTF_MOVE, -5, 10));
    win::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1274);
    EXPECT_EQ(cursor.y, 1023);
}

TEST_F(InputTest, InjectedPressesShowInTheAsyncKeyStateWhileHeld) {
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_LBUTTON), 0);
    Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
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
    Pump();
    std::vector<Delivered> clicks;
    for (const Delivered& d : delivered())
        if (d.window == window && d.message >= win::WM_LBUTTONDOWN &&
            d.message <= win::WM_RBUTTONUP)
            clicks.push_back(d);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].message, win::WM_LBUTTONDOWN);
    EXPECT_EQ(clicks[0].wParam, win::MK_LBUTTON);
    EXPECT_EQ(clicks[0].lParam, win::MAKELPARAM(10, 20));
    EXPECT_EQ(clicks[1].message, win::WM_LBUTTONUP);
}

TEST_F(InputTest, KeysGoToTheForegroundWindowAndGetKeyStateFollowsTheMessages) {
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
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_CONTROL), 0);  // the chord is over physically
    Pump();
    EXPECT_TRUE(controlSeenWithZero);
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
    EXPECT_NE(std::find(toControl.begin(), toControl.end(), win::WM_KILLFOCUS), toControl.end());
}

TEST_F(InputTest, MouseMessagesGoToTheCaptureHolderWhereverTheCursorIs) {
    win::HWND left = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND right = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 200, 0, 100, 100);
    win::SetCapture(left);
    win::SetCursorPos(250, 50);
    Send(MouseInput(win::MOUSEEVENTF_LEFTDOWN));
    Pump();
    auto toLeft = MessagesTo(left);
    EXPECT_NE(std::find(toLeft.begin(), toLeft.end(), win::WM_LBUTTONDOWN), toLeft.end());
    auto toRight = MessagesTo(right);
    EXPECT_EQ(std::find(toRight.begin(), toRight.end(), win::WM_LBUTTONDOWN), toRight.end());
}

TEST_F(InputTest, TheInputLogRecordsEveryEventWithTickAndCursor) {
    desktop::AdvanceTime(40);
    MoveAbsolute(0, 0);
    win::INPUT clicks[] = {MouseInput(win::MOUSEEVENTF_LEFTDOWN),
                           MouseInput(win::MOUSEEVENTF_LEFTUP)};
    ASSERT_EQ(win::SendInput(2, clicks, sizeof(win::INPUT)), 2u);
    const auto log = desktop::InputLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, desktop::InputEvent::Move);
    EXPECT_EQ(log[1].kind, desktop::InputEvent::ButtonDown);
    EXPECT_EQ(log[1].key, win::VK_LBUTTON);
    EXPECT_EQ(log[2].kind, desktop::InputEvent::ButtonUp);
    EXPECT_EQ(log[2].tick, 40u);
    EXPECT_EQ(log[2].cursor.x, 0);
    EXPECT_EQ(win::SendInput(1, clicks, sizeof(win::INPUT) - 1), 0u);
}

}  // namespace
