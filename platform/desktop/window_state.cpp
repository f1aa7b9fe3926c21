/*
 * Implements the Win32-style calls that query and change window state: existence, visibility,
 * minimised and enabled state, show commands, keyboard focus and mouse capture. Each call takes
 * the desktop lock and reads or edits the shared State, then drops the lock before sending
 * WM_ENABLE, WM_SHOWWINDOW, WM_KILLFOCUS, WM_SETFOCUS or WM_CAPTURECHANGED. Window procedures
 * therefore run without the lock held and may call back in. Focus and capture are stored as plain
 * handles and read back through LiveWindow, so a destroyed window reads as null. ShowWindow
 * gathers its activation and focus messages in a Notices list and sends them once the lock is
 * released.
 */
#include "desktop/activation.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace win {

BOOL IsWindow(HWND window) {
    auto lock = desktop::detail::Lock();
    // FindWindowObject is called with its default allowDesktop of true, so the desktop window
    // counts here, while the calls that change state pass false.
    return desktop::detail::FindWindowObject(desktop::detail::S(), window) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    const Window* w = FindWindowObject(state, window);
    if (!w) return FALSE;
    // Visible means this window and all its ancestors have the visible style.
    for (; w; w = w->Child() ? FindWindowObject(state, w->parent) : nullptr) {
        if (!w->Visible()) return FALSE;
    }
    return TRUE;
}

BOOL IsIconic(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    return w && w->Minimized() ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    return w && w->Enabled() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    using namespace desktop::detail;
    bool wasDisabled;
    {
        auto lock = Lock();
        State& state = S();
        // The desktop window is refused, so it can be neither enabled nor disabled.
        Window* w = FindWindowObject(state, window, false);
        if (!w) return FALSE;
        wasDisabled = !w->Enabled();
        // No change means an early return with no WM_ENABLE. For example, disabling an already
        // disabled window gives wasDisabled true, which equals !FALSE, so the call returns TRUE at
        // once.
        if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
        if (enable)
            w->style &= ~WS_DISABLED;
        else
            w->style |= WS_DISABLED;
    }
    // Only capture and focus held by this window itself are dropped, not those held by its
    // descendants, and this happens after the lock is released because these calls take it again.
    if (!enable && GetCapture() == window) ReleaseCapture();
    if (!enable && GetFocus() == window) SetFocus(nullptr);
    SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // The result is the previous disabled state, not success.
    return wasDisabled ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    using namespace desktop::detail;
    // Messages produced under the lock are queued here and sent only after it is released.
    Notices notices;
    bool wasVisible;
    bool nowVisible;
    {
        auto lock = Lock();
        State& state = S();
        Window* w = FindWindowObject(state, window, false);
        if (!w) return FALSE;
        wasVisible = w->Visible();
        // Kept so that the case of a window coming back from minimised can give keyboard focus
        // back to the foreground window.
        const bool wasMinimised = w->Minimized();
        bool activate = false;
        switch (command) {
            case SW_HIDE:
                w->style &= ~WS_VISIBLE;
                break;
            case SW_MINIMIZE:
            case SW_SHOWMINIMIZED:
                w->style |= WS_VISIBLE | WS_MINIMIZE;
                break;
            // These keep any minimised bit and never activate.
            case SW_SHOWNOACTIVATE:
            case SW_SHOWNA:
                w->style |= WS_VISIBLE;
                break;
            // SW_SHOWMAXIMIZED is handled like a restore: WS_MINIMIZE is cleared and no maximised
            // style is set.
            case SW_SHOWNORMAL:
            case SW_RESTORE:
            case SW_SHOWMAXIMIZED:
                w->style = (w->style | WS_VISIBLE) & ~WS_MINIMIZE;
                activate = true;
                break;
            default:  // SW_SHOW and the rest
                w->style |= WS_VISIBLE;
                activate = true;
                break;
        }
        nowVisible = w->Visible();
        // Activation applies only to top-level windows. A child only changes its style and
        // possibly the focus.
        if (!w->Child()) {
            // Hiding or minimising the foreground window passes activation to another window
            // through ActivateNextIfForeground.
            if (!IsShown(state, *w))
                ActivateNextIfForeground(state, window, notices);
            else if (activate)
                Activate(state, window, notices);
            // The active window restored from its icon takes the keyboard back.
            if (wasMinimised && !w->Minimized() && state.foreground == window)
                FocusActive(state, window, notices);
        }
        // With no other window to take it, the keyboard goes nowhere.
        if (!IsShown(state, *w) && state.focus &&
            (state.focus == window || IsDescendant(state, window, state.focus))) {
            // The queued WM_KILLFOCUS names no successor, because focus held by the window or any
            // of its descendants is cleared to null.
            notices.push_back({state.focus, WM_KILLFOCUS, 0, 0});
            state.focus = nullptr;
        }
        // Wakes every thread waiting on the desktop's change signal.
        Changed().notify_all();
    }
    // WM_SHOWWINDOW is sent only when WS_VISIBLE actually flipped, and it goes out before the
    // queued focus and activation notices.
    if (wasVisible != nowVisible) SendMessageA(window, WM_SHOWWINDOW, nowVisible ? TRUE : FALSE, 0);
    SendNotices(notices);
    // The result is whether the window was visible before the call, not success.
    return wasVisible ? TRUE : FALSE;
}

HWND SetFocus(HWND window) {
    using namespace desktop::detail;
    HWND previous;
    {
        auto lock = Lock();
        State& state = S();
        // A null window is accepted and clears the focus, while an unknown handle or the desktop
        // leaves the focus unchanged and returns null.
        if (window && !FindWindowObject(state, window, false)) return nullptr;
        // A previous focus window that has since been destroyed reads as null, so it is sent no
        // WM_KILLFOCUS.
        previous = LiveWindow(state, state.focus);
        state.focus = window;
    }
    // Setting focus to the window that already holds it sends no messages.
    if (previous == window) return previous;
    if (previous) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    return LiveWindow(state, state.focus);
}

// The window that loses the mouse hears of it, and of who takes it.
HWND SetCapture(HWND window) {
    using namespace desktop::detail;
    HWND previous;
    {
        auto lock = Lock();
        State& state = S();
        previous = LiveWindow(state, state.capture);
        // An unknown window or the desktop leaves capture unchanged, and the current holder is
        // returned.
        if (!FindWindowObject(state, window, false)) return previous;
        state.capture = window;
    }
    // Capturing again for the same window sends nothing.
    if (previous && previous != window)
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return previous;
}

BOOL ReleaseCapture() {
    using namespace desktop::detail;
    HWND previous;
    {
        auto lock = Lock();
        State& state = S();
        previous = LiveWindow(state, state.capture);
        state.capture = nullptr;
    }
    if (previous) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    // The call succeeds even when nothing held the capture.
    return TRUE;
}

HWND GetCapture() {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    return LiveWindow(state, state.capture);
}

}  // namespace win
