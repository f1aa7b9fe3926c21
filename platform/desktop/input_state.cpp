/*
 * Tracks which keys and buttons are down and turns cursor moves, button changes and key changes
 * into posted input messages. A key counts as down when either injected input or the user holds
 * it, and the control key matches its sided variants. Mouse messages go to the capture window if
 * there is one, and otherwise to the enabled window under the cursor, with client-relative
 * coordinates and logical button flags. A left press outside that window's client area may instead
 * become a menu bar press. Key messages go to the focus window, or to the foreground window as
 * system keys.
 */
#include "desktop/input_state.h"

#include <algorithm>

#include "desktop/message_queue.h"
#include "desktop/rect_math.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

bool Held(const State& state, int virtualKey) {
    // Keys outside 0 to 255 are never down, so these arrays can be indexed safely.
    if (virtualKey < 0 || virtualKey >= 256) return false;
    auto key = static_cast<std::size_t>(virtualKey);
    return state.injectedKeys[key] || state.userKeys[key];
}

// The generic control key stands for either side, and either side for the generic key.
template <class IsDown>
bool WithControlSides(int virtualKey, IsDown isDown) {
    switch (virtualKey) {
        case win::VK_CONTROL:
            // Only the left side also answers for the generic key; VK_RCONTROL and every other key
            // are checked alone.
            return isDown(win::VK_CONTROL) || isDown(win::VK_LCONTROL) || isDown(win::VK_RCONTROL);
        case win::VK_LCONTROL:
            return isDown(win::VK_LCONTROL) || isDown(win::VK_CONTROL);
        default:
            return isDown(virtualKey);
    }
}

// A window inside a disabled one (the owner of a modal dialog) takes no input either.
bool EnabledWithAncestors(const State& state, const Window& window) {
    for (const Window* w = &window; w;
         w = w->Child() ? FindWindowObject(state, w->parent) : nullptr) {
        if (!w->Enabled()) return false;
    }
    return true;
}

// Messages speak of logical buttons: with swapped buttons the physical right one is primary.
win::WPARAM MouseKeyFlags(const State& state) {
    bool swapped = state.settings.swapButtons;
    win::WPARAM flags = 0;
    // With buttons swapped, a held physical right button reports MK_LBUTTON and a held physical
    // left button reports MK_RBUTTON.
    if (PhysicallyDown(state, swapped ? win::VK_RBUTTON : win::VK_LBUTTON))
        flags |= win::MK_LBUTTON;
    if (PhysicallyDown(state, swapped ? win::VK_LBUTTON : win::VK_RBUTTON))
        flags |= win::MK_RBUTTON;
    if (PhysicallyDown(state, win::VK_MBUTTON)) flags |= win::MK_MBUTTON;
    if (PhysicallyDown(state, win::VK_CONTROL)) flags |= win::MK_CONTROL;
    return flags;
}

// The frame takes no mouse messages of its own here, save a press on the menu bar.
void PostMenuBarPress(State& state, win::HWND target, const Window& window) {
    win::RECT bar = MenuBarInWindow(window);
    // The menu bar rectangle is window-relative, so the cursor is moved into window coordinates
    // before the test.
    if (!Contains(bar, state.cursor.x - window.rect.left, state.cursor.y - window.rect.top)) return;
    win::MSG m;
    m.hwnd = target;
    m.message = win::WM_NCLBUTTONDOWN;
    m.wParam = static_cast<win::WPARAM>(win::HTMENU);
    // Screen coordinates are sent, which DefWindowProcA passes on with SC_MOUSEMENU.
    m.lParam = win::MAKELPARAM(state.cursor.x, state.cursor.y);
    PostInput(state, m);
}

}  // namespace

bool PhysicallyDown(const State& state, int virtualKey) {
    return WithControlSides(virtualKey, [&](int key) { return Held(state, key); });
}

// Uses the calling thread's own key array plus the user's keys, rather than the injected array
// that Held reads.
bool DownForThread(State& state, int virtualKey) {
    const ThreadQueue& queue = QueueOf(state, std::this_thread::get_id());
    return WithControlSides(virtualKey, [&](int key) {
        if (key < 0 || key >= 256) return false;
        auto index = static_cast<std::size_t>(key);
        return queue.keys[index] || state.userKeys[index];
    });
}

void MoveCursor(State& state, int x, int y) {
    // The cursor is held on screen; for example, x = -5 becomes 0 and x = 1300 on a 1280-wide
    // screen becomes 1279.
    state.cursor.x = std::clamp(x, 0, state.settings.width - 1);
    state.cursor.y = std::clamp(y, 0, state.settings.height - 1);
    PostMouse(state, win::WM_MOUSEMOVE);
}

void PostMouse(State& state, win::UINT message) {
    win::HWND target = state.capture;
    const Window* window = FindWindowObject(state, target, false);
    // A window with capture gets every mouse message, whatever its enabled state or the cursor
    // position.
    if (!window) {
        target = WindowAt(state, state.cursor);
        window = FindWindowObject(state, target, false);
        if (!window || !EnabledWithAncestors(state, *window)) return;
        // Outside the area VisibleOnScreen reports, only a left press can still act, and only as a
        // menu bar press; other messages are dropped.
        if (!Contains(VisibleOnScreen(state, *window, true), state.cursor.x, state.cursor.y)) {
            if (message == win::WM_LBUTTONDOWN) PostMenuBarPress(state, target, *window);
            return;
        }
    }
    win::RECT client = ClientOnScreen(state, *window);
    win::MSG m;
    m.hwnd = target;
    m.message = message;
    m.wParam = MouseKeyFlags(state);
    // Coordinates are client-relative; for example, cursor (300, 200) with the client at (100, 50)
    // gives (200, 150).
    m.lParam = win::MAKELPARAM(state.cursor.x - client.left, state.cursor.y - client.top);
    PostInput(state, m);
}

void PostKey(State& state, int virtualKey, bool down) {
    win::HWND target = LiveWindow(state, state.focus);
    // With no focus anywhere the active window hears the keys as system keys.
    const bool system = !target;
    if (!target) target = LiveWindow(state, state.foreground);
    if (!target) return;
    win::MSG m;
    m.hwnd = target;
    m.message = system ? (down ? win::WM_SYSKEYDOWN : win::WM_SYSKEYUP)
                       : (down ? win::WM_KEYDOWN : win::WM_KEYUP);
    m.wParam = static_cast<win::WPARAM>(virtualKey);
    // Key-down uses a repeat count of 1. Key-up also sets the previous-state and transition bits.
    m.lParam = down ? 1 : static_cast<win::LPARAM>(0xC0000001u);
    PostInput(state, m);
}

}  // namespace desktop::detail
