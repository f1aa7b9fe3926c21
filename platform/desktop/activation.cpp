/*
 * Tracks the foreground window and the keyboard focus on the shared desktop state. The detail
 * functions run with the desktop lock held and only queue WM_ACTIVATE, WM_KILLFOCUS and
 * WM_SETFOCUS notices. SetForegroundWindow sends those notices only after it has left the lock.
 * Activate raises the window, swaps the foreground and then calls FocusActive.
 */
#include "desktop/activation.h"

#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

constexpr win::WPARAM kInactive = 0;
constexpr win::WPARAM kActive = 1;

}  // namespace

// Keys reach a minimised active window as system keys.
void FocusActive(State& state, win::HWND window, Notices& notices) {
    const win::HWND focus = LiveWindow(state, state.focus);
    const Window* w = FindWindowObject(state, window, false);
    // Nothing happens when the window is unknown or the focus already sits on it or inside it, so
    // no repeated notices are sent.
    if (!w || (focus && (focus == window || IsDescendant(state, window, focus)))) return;
    // A minimised window takes the focus from its holder but does not receive it, so the kill
    // notice names no successor.
    if (w->Minimized()) {
        if (!focus) return;
        state.focus = nullptr;
        notices.push_back({focus, win::WM_KILLFOCUS, 0, 0});
        return;
    }
    state.focus = window;
    // The old holder's kill notice comes before the new holder's set notice, and each names the
    // other window.
    if (focus)
        notices.push_back({focus, win::WM_KILLFOCUS, reinterpret_cast<win::WPARAM>(window), 0});
    notices.push_back({window, win::WM_SETFOCUS, reinterpret_cast<win::WPARAM>(focus), 0});
}

void Activate(State& state, win::HWND window, Notices& notices) {
    // Raising happens even when the window is already foreground.
    BringToTop(state, window);
    if (state.foreground == window) return;
    const win::HWND previous = state.foreground;
    state.foreground = window;
    if (previous && FindWindowObject(state, previous, false))
        notices.push_back(
            {previous, win::WM_ACTIVATE, kInactive, reinterpret_cast<win::LPARAM>(window)});
    notices.push_back({window, win::WM_ACTIVATE, kActive, reinterpret_cast<win::LPARAM>(previous)});
    FocusActive(state, window, notices);
}

void ActivateNextIfForeground(State& state, win::HWND leaving, Notices& notices) {
    if (state.foreground != leaving) return;
    state.foreground = nullptr;
    // The scan runs from the front and skips the leaving window, unknown windows, destroying
    // windows and hidden ones. If none is left, the foreground stays null.
    for (win::HWND candidate : state.topLevel) {
        const Window* w = FindWindowObject(state, candidate, false);
        if (candidate != leaving && w && !w->destroying && IsShown(state, *w)) {
            Activate(state, candidate, notices);
            return;
        }
    }
}

}  // namespace desktop::detail

namespace win {

HWND GetForegroundWindow() {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    return LiveWindow(state, state.foreground);
}

BOOL SetForegroundWindow(HWND window) {
    using namespace desktop::detail;
    Notices notices;
    {
        auto lock = Lock();
        State& state = S();
        const Window* w = FindWindowObject(state, window, false);
        // Child windows cannot become foreground, so the call fails for them.
        if (!w || w->Child()) return FALSE;
        Activate(state, window, notices);
    }
    SendNotices(notices);
    return TRUE;
}

}  // namespace win
