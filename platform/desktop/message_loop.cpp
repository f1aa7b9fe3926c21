#include <algorithm>
#include <optional>

#include "desktop/clock.h"
#include "desktop/message_queue.h"
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/timers.h"
#include "desktop/waits.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// Calls the window procedures of messages that other threads sent; they are never returned.
void DeliverSentMessages() {
    for (;;) {
        auto lock = Lock();
        State& state = S();
        ThreadQueue& queue = QueueOf(state, std::this_thread::get_id());
        if (queue.sent.empty()) return;
        win::MSG message = queue.sent.front();
        queue.sent.pop_front();
        const Window* window = FindWindowObject(state, message.hwnd);
        if (!window) continue;
        win::WNDPROC proc = window->proc;
        lock.unlock();
        win::CallWindowProcA(proc, message.hwnd, message.message, message.wParam, message.lParam);
    }
}

std::optional<win::MSG> TakeQueued(const State& state, std::deque<win::MSG>& queue,
                                   win::HWND filter, win::UINT filterMin, win::UINT filterMax,
                                   bool remove) {
    auto found = std::find_if(queue.begin(), queue.end(), [&](const win::MSG& m) {
        if (filter && !m.hwnd) return false;
        return RangeMatches(m.message, filterMin, filterMax) &&
               WindowMatches(state, m.hwnd, filter);
    });
    if (found == queue.end()) return std::nullopt;
    win::MSG message = *found;
    if (remove) queue.erase(found);
    return message;
}

std::optional<win::MSG> PaintFor(const State& state, std::thread::id thread, win::HWND window,
                                 win::HWND filter) {
    const Window* w = FindWindowObject(state, window);
    if (!w) return std::nullopt;
    if (w->thread == thread && !IsEmpty(w->update) && IsShown(state, *w) &&
        WindowMatches(state, window, filter)) {
        win::MSG message;
        message.hwnd = window;
        message.message = win::WM_PAINT;
        return message;
    }
    for (win::HWND child : w->children) {
        if (auto found = PaintFor(state, thread, child, filter)) return found;
    }
    return std::nullopt;
}

std::optional<win::MSG> PendingPaint(const State& state, std::thread::id thread, win::HWND filter,
                                     win::UINT filterMin, win::UINT filterMax) {
    if (!RangeMatches(win::WM_PAINT, filterMin, filterMax)) return std::nullopt;
    for (win::HWND window : state.topLevel) {
        if (auto found = PaintFor(state, thread, window, filter)) return found;
    }
    return std::nullopt;
}

std::optional<win::MSG> NextMessage(State& state, std::thread::id thread, win::HWND filter,
                                    win::UINT filterMin, win::UINT filterMax, bool remove) {
    ThreadQueue& queue = QueueOf(state, thread);
    if (auto m = TakeQueued(state, queue.posted, filter, filterMin, filterMax, remove)) return m;
    if (auto m = TakeQueued(state, queue.input, filter, filterMin, filterMax, remove)) return m;
    if (auto m = PendingPaint(state, thread, filter, filterMin, filterMax)) return m;
    if (auto m = TakeDueTimer(state, thread, filter, filterMin, filterMax, remove)) return m;
    // The quit comes only when nothing else is left, whatever range of messages is asked for; it
    // is a thread message, so a loop filtering on a window never takes it.
    if (queue.quit && !filter) {
        win::MSG quit;
        quit.message = win::WM_QUIT;
        quit.wParam = static_cast<win::WPARAM>(queue.quitCode);
        if (remove) queue.quit = false;
        return quit;
    }
    return std::nullopt;
}

// Blocks until the calling thread has something to retrieve through these filters, or a sent
// message to deliver. False when nothing ever can.
bool WaitForWork(std::unique_lock<std::mutex>& lock, win::HWND filter, win::UINT filterMin,
                 win::UINT filterMax) {
    const std::thread::id self = std::this_thread::get_id();
    // Only what the filters let through ends the wait: anything else would never be retrieved
    // and the wait would spin.
    Wait wait{
        [=](State& state) {
            return !QueueOf(state, self).sent.empty() ||
                   NextMessage(state, self, filter, filterMin, filterMax, false);
        },
        [=](State& state) { return NextTimerDue(state, self, filter, filterMin, filterMax); }};
    return WaitOnClock(lock, wait);
}

bool IsButtonPress(win::UINT message) {
    switch (message) {
        case win::WM_LBUTTONDOWN:
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDOWN:
        case win::WM_MBUTTONDOWN:
        case win::WM_NCLBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

// The top-level window that a press (not under a capture) would activate; null when it is
// already the active one.
win::HWND InactiveRootOfPress(const State& state, const win::MSG& message) {
    if (!IsButtonPress(message.message) || LiveWindow(state, state.capture)) return nullptr;
    const win::HWND root = RootOf(state, message.hwnd);
    const Window* w = FindWindowObject(state, root, false);
    if (!w || w->Child() || root == state.foreground || !IsShown(state, *w)) return nullptr;
    return root;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    using namespace desktop::detail;
    if (!message) return FALSE;
    DeliverSentMessages();
    auto lock = Lock();
    State& state = S();
    auto found = NextMessage(state, std::this_thread::get_id(), window, filterMin, filterMax,
                             (remove & PM_REMOVE) != 0);
    if (!found) return FALSE;
    const bool keyDown = found->message == WM_KEYDOWN || found->message == WM_SYSKEYDOWN;
    const bool keyUp = found->message == WM_KEYUP || found->message == WM_SYSKEYUP;
    if ((remove & PM_REMOVE) && (keyDown || keyUp))
        QueueOf(state, std::this_thread::get_id()).keys[found->wParam & 0xFF] = keyDown;
    if (found->message == WM_PAINT || found->message == WM_TIMER || found->message == WM_QUIT) {
        found->time = TickAt(state, NowMs(state));
        found->pt = state.cursor;
    }
    *message = *found;
    // The window under the mouse chooses the cursor before it hears of the mouse, unless
    // another window holds the capture.
    bool setCursor = (remove & PM_REMOVE) && found->message >= WM_MOUSEMOVE &&
                     found->message <= WM_MBUTTONUP && !LiveWindow(state, state.capture) &&
                     FindWindowObject(state, found->hwnd, false);
    const HWND activates = (remove & PM_REMOVE) ? InactiveRootOfPress(state, *found) : nullptr;
    lock.unlock();
    // A press in an inactive window asks it whether to activate and whether to keep the press.
    if (activates) {
        const auto hit =
            message->message == WM_NCLBUTTONDOWN ? static_cast<LRESULT>(message->wParam) : HTCLIENT;
        const LRESULT answer =
            SendMessageA(message->hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(activates),
                         MAKELPARAM(hit, message->message));
        if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) SetForegroundWindow(activates);
        if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
            return PeekMessageA(message, window, filterMin, filterMax, remove);
    }
    if (setCursor)
        SendMessageA(message->hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(message->hwnd),
                     MAKELPARAM(HTCLIENT, message->message));
    return TRUE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax) {
    using namespace desktop::detail;
    if (!message) return -1;
    for (;;) {
        if (PeekMessageA(message, window, filterMin, filterMax, PM_REMOVE))
            return message->message == WM_QUIT ? FALSE : TRUE;
        auto lock = Lock();
        if (!WaitForWork(lock, window, filterMin, filterMax)) {
            *message = MSG{};
            return -1;
        }
    }
}

LRESULT DispatchMessageA(const MSG* message) {
    using namespace desktop::detail;
    if (!message) return 0;
    auto lock = Lock();
    State& state = S();
    if (message->message == WM_TIMER && message->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(message->lParam);
        // Only a callback a live timer registered is called; a WM_TIMER that anyone can post
        // must not send us to an arbitrary address.
        if (!HasTimerProc(state, message->hwnd, message->wParam, proc)) return 0;
        DWORD tick = TickAt(state, NowMs(state));
        lock.unlock();
        proc(message->hwnd, WM_TIMER, message->wParam, tick);
        return 0;
    }
    const Window* window = FindWindowObject(state, message->hwnd, false);
    if (!window) return 0;
    WNDPROC proc = window->proc;
    lock.unlock();
    return CallWindowProcA(proc, message->hwnd, message->message, message->wParam, message->lParam);
}

}  // namespace win
