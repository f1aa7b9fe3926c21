/*
 * Simulates the platform's input injection and input queries on the shared desktop State.
 * SendInput walks each INPUT record under the lock. A mouse record may move the cursor, and each
 * button flag it carries records the button as injected, logs it and posts the matching mouse
 * message. A keyboard record does the same for one key. GetAsyncKeyState, GetKeyState and
 * GetCursorPos read those recorded states back, and GetSystemMetrics answers from the desktop
 * settings and frame metrics. The desktop functions at the end let a scripted person hold keys,
 * move the cursor, and read or clear the input log; every public call takes Lock() before it
 * touches S().
 */
#include <cmath>

#include "desktop/clock.h"
#include "desktop/input_state.h"
#include "desktop/metrics.h"

namespace desktop::detail {

namespace {

// Ties one MOUSEEVENTF button bit to the virtual key it stands for, and says whether that bit
// presses or releases the key.
struct ButtonFlag {
    win::DWORD flag;
    int key;
    bool down;
};

// Each button's down flag comes before its up flag. A record that carries both LEFTDOWN and LEFTUP
// therefore logs a press, then a release, and leaves VK_LBUTTON up.
constexpr ButtonFlag kButtonFlags[] = {
    {win::MOUSEEVENTF_LEFTDOWN, win::VK_LBUTTON, true},
    {win::MOUSEEVENTF_LEFTUP, win::VK_LBUTTON, false},
    {win::MOUSEEVENTF_RIGHTDOWN, win::VK_RBUTTON, true},
    {win::MOUSEEVENTF_RIGHTUP, win::VK_RBUTTON, false},
    {win::MOUSEEVENTF_MIDDLEDOWN, win::VK_MBUTTON, true},
    {win::MOUSEEVENTF_MIDDLEUP, win::VK_MBUTTON, false},
};

// The event is stamped with the cursor as it is now, after any move in the same record, and with a
// tick that TickAt derives from the desktop clock.
void Log(State& state, InputEvent::Kind kind, int key) {
    state.inputLog.push_back({kind, key, state.cursor, TickAt(state, NowMs(state))});
}

// The log and injectedKeys keep the physical button, and only the posted message follows the swap.
// With swapButtons set, a VK_LBUTTON press posts WM_RBUTTONDOWN.
win::UINT ButtonMessage(const State& state, int physicalKey, bool down) {
    int logical = physicalKey;
    if (state.settings.swapButtons && physicalKey == win::VK_LBUTTON)
        logical = win::VK_RBUTTON;
    else if (state.settings.swapButtons && physicalKey == win::VK_RBUTTON)
        logical = win::VK_LBUTTON;
    switch (logical) {
        case win::VK_LBUTTON:
            return down ? win::WM_LBUTTONDOWN : win::WM_LBUTTONUP;
        case win::VK_RBUTTON:
            return down ? win::WM_RBUTTONDOWN : win::WM_RBUTTONUP;
        // VK_MBUTTON is the only other key that kButtonFlags holds, so it lands here.
        default:
            return down ? win::WM_MBUTTONDOWN : win::WM_MBUTTONUP;
    }
}

// Absolute coordinates 0..65535 span the screen's first to last pixel.
int FromAbsolute(win::LONG value, int pixels) {
    // For example, with a width of 1920, the value 65535 gives pixel 1919, and 32768 gives
    // 32768*1919/65535 = 959.51, which rounds to 960.
    return static_cast<int>(std::lround(static_cast<double>(value) * (pixels - 1) / 65535.0));
}

void Mouse(State& state, const win::MOUSEINPUT& input) {
    // The move is applied before the buttons, so a click carried in the same record is logged and
    // posted at the new position.
    if (input.dwFlags & win::MOUSEEVENTF_MOVE) {
        if (input.dwFlags & win::MOUSEEVENTF_ABSOLUTE) {
            MoveCursor(state, FromAbsolute(input.dx, state.settings.width),
                       FromAbsolute(input.dy, state.settings.height));
        } else {
            // A relative move adds dx and dy to the current position and hands the sum to
            // MoveCursor.
            MoveCursor(state, state.cursor.x + input.dx, state.cursor.y + input.dy);
        }
        Log(state, InputEvent::Move, 0);
    }
    // Every set button bit is handled in table order, and each one posts its own message.
    for (const ButtonFlag& button : kButtonFlags) {
        if (!(input.dwFlags & button.flag)) continue;
        state.injectedKeys[static_cast<std::size_t>(button.key)] = button.down;
        Log(state, button.down ? InputEvent::ButtonDown : InputEvent::ButtonUp, button.key);
        PostMouse(state, ButtonMessage(state, button.key, button.down));
    }
}

void Keyboard(State& state, const win::KEYBDINPUT& input) {
    // A key is down unless KEYEVENTF_KEYUP is set.
    bool down = (input.dwFlags & win::KEYEVENTF_KEYUP) == 0;
    // Only the low byte is kept, so the index stays within the 256-entry arrays; for example, wVk
    // 0x141 becomes 0x41.
    int key = input.wVk & 0xFF;
    state.injectedKeys[static_cast<std::size_t>(key)] = down;
    Log(state, down ? InputEvent::KeyDown : InputEvent::KeyUp, key);
    PostKey(state, key, down);
}

}  // namespace

}  // namespace desktop::detail

namespace win {

UINT SendInput(UINT count, const INPUT* inputs, int size) {
    using namespace desktop::detail;
    // A null array or a wrong structure size rejects the whole batch with 0.
    if (!inputs || size != static_cast<int>(sizeof(INPUT))) return 0;
    // The lock is held for the whole batch, so no other thread sees the batch half applied.
    auto lock = Lock();
    State& state = S();
    for (UINT i = 0; i < count; ++i) {
        if (inputs[i].type == INPUT_MOUSE)
            Mouse(state, inputs[i].mi);
        else if (inputs[i].type == INPUT_KEYBOARD)
            Keyboard(state, inputs[i].ki);
    }
    // Records of any other type are skipped, yet they are still counted in the result.
    return count;
}

BOOL GetCursorPos(POINT* point) {
    // A null pointer fails before the lock is taken.
    if (!point) return FALSE;
    auto lock = desktop::detail::Lock();
    *point = desktop::detail::S().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    auto lock = desktop::detail::Lock();
    // This moves the cursor through the same MoveCursor as an injected move, but it logs nothing
    // and posts no message.
    desktop::detail::MoveCursor(desktop::detail::S(), x, y);
    return TRUE;
}

SHORT GetAsyncKeyState(int virtualKey) {
    auto lock = desktop::detail::Lock();
    // Only the high bit is ever reported, for "down now"; the low bit is always clear.
    return desktop::detail::PhysicallyDown(desktop::detail::S(), virtualKey)
               ? static_cast<SHORT>(0x8000)
               : 0;
}

// The keyboard as of the message being handled: a handler of the '0' of Ctrl+0 sees Ctrl down
// even when the whole chord was injected before the first message was read.
SHORT GetKeyState(int virtualKey) {
    auto lock = desktop::detail::Lock();
    return desktop::detail::DownForThread(desktop::detail::S(), virtualKey)
               ? static_cast<SHORT>(0x8000)
               : 0;
}

int GetSystemMetrics(int index) {
    auto lock = desktop::detail::Lock();
    const desktop::Settings& settings = desktop::detail::S().settings;
    // Indexes not listed below give 0.
    switch (index) {
        case SM_CXSCREEN:
            return settings.width;
        case SM_CYSCREEN:
            return settings.height;
        case SM_SWAPBUTTON:
            return settings.swapButtons ? 1 : 0;
        case SM_CYCAPTION:
            return desktop::detail::CaptionHeight();
        case SM_CYMENU:
            return desktop::detail::MenuBarHeight();
        case SM_CXBORDER:
        case SM_CYBORDER:
            return kThinBorderWidth;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return kDialogFrameWidth;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return kBorderWidth;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}

}  // namespace win

namespace desktop {

void HoldUserKey(int virtualKey, bool down) {
    // Keys outside 0..255 are ignored, so they cannot index past userKeys.
    if (virtualKey < 0 || virtualKey >= 256) return;
    auto lock = detail::Lock();
    // User keys live in their own array, apart from injectedKeys, which SendInput writes.
    detail::S().userKeys[static_cast<std::size_t>(virtualKey)] = down;
}

void MoveUserCursor(int x, int y) {
    auto lock = detail::Lock();
    detail::MoveCursor(detail::S(), x, y);
}

std::vector<InputEvent> InputLog() {
    auto lock = detail::Lock();
    // The log is returned by value, so the caller can read it after the lock is released while
    // later input keeps appending.
    return detail::S().inputLog;
}

void ClearInputLog() {
    auto lock = detail::Lock();
    detail::S().inputLog.clear();
}

}  // namespace desktop
