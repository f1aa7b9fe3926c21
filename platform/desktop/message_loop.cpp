#include <algorithm>
#include <optional>

#include "desktop/clock.h"
#include "desktop/message_queue.h"
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/timers.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// How long the desktop thread lets a woken worker run before its clock moves on.
constexpr auto kWorkerGrace = std::chrono::milliseconds(100);
constexpr auto kRealTimePoll = std::chrono::milliseconds(50);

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

std::optional<win::MSG> PaintFor(const State& state, win::HWND window, win::HWND filter) {
    const Window* w = FindWindowObject(state, window);
    if (!w) return std::nullopt;
    if (w->thread == std::this_thread::get_id() && !IsEmpty(w->update) && IsShown(state, *w) &&
        WindowMatches(state, window, filter)) {
        win::MSG message;
        message.hwnd = window;
        message.message = win::WM_PAINT;
        return message;
    }
    for (win::HWND child : w->children) {
        if (auto found = PaintFor(state, child, filter)) return found;
    }
    return std::nullopt;
}

std::optional<win::MSG> PendingPaint(const State& state, win::HWND filter, win::UINT filterMin,
                                     win::UINT filterMax) {
    if (!RangeMatches(win::WM_PAINT, filterMin, filterMax)) return std::nullopt;
    for (win::HWND window : state.topLevel) {
        if (auto found = PaintFor(state, window, filter)) return found;
    }
    return std::nullopt;
}

std::optional<win::MSG> NextMessage(State& state, win::HWND filter, win::UINT filterMin,
                                    win::UINT filterMax, bool remove) {
    ThreadQueue& queue = QueueOf(state, std::this_thread::get_id());
    if (auto m = TakeQueued(state, queue.posted, filter, filterMin, filterMax, remove)) return m;
    if (auto m = TakeQueued(state, queue.input, filter, filterMin, filterMax, remove)) return m;
    if (auto m = PendingPaint(state, filter, filterMin, filterMax)) return m;
    if (auto m = TakeDueTimer(state, filter, filterMin, filterMax, remove)) return m;
    // The quit comes only when nothing else is left; it is a thread message, so a loop filtering
    // on a window never takes it.
    if (queue.quit && !filter && RangeMatches(win::WM_QUIT, filterMin, filterMax)) {
        win::MSG quit;
        quit.message = win::WM_QUIT;
        quit.wParam = static_cast<win::WPARAM>(queue.quitCode);
        if (remove) queue.quit = false;
        return quit;
    }
    return std::nullopt;
}

bool HasWork(State& state, win::HWND filter, win::UINT filterMin, win::UINT filterMax) {
    const ThreadQueue& queue = QueueOf(state, std::this_thread::get_id());
    if (!queue.sent.empty() || !queue.posted.empty() || !queue.input.empty() || queue.quit)
        return true;
    if (PendingPaint(state, filter, filterMin, filterMax)) return true;
    auto due = NextTimerDue(state, filter, filterMin, filterMax);
    return due && *due <= NowMs(state);
}

// Blocks until the calling thread may have something to retrieve. False when nothing ever can:
// the desktop thread in virtual time with no timer and no other thread waiting on the clock.
bool WaitForWork(std::unique_lock<std::mutex>& lock, win::HWND filter, win::UINT filterMin,
                 win::UINT filterMax) {
    State& state = S();
    std::uint64_t reset = state.resetCount;
    if (HasWork(state, filter, filterMin, filterMax)) return true;
    auto timerDue = NextTimerDue(state, filter, filterMin, filterMax);
    if (state.settings.realTime) {
        auto limit = kRealTimePoll;
        if (timerDue) {
            auto untilDue =
                std::chrono::milliseconds(*timerDue - std::min(*timerDue, NowMs(state)));
            limit = std::min(limit, untilDue);
        }
        Changed().wait_for(lock, limit);
        return S().resetCount == reset;
    }
    if (!OnDesktopThread(state)) {
        // Other threads wait for the desktop thread to move the clock to their timers.
        std::optional<std::multiset<std::uint64_t>::iterator> entry;
        if (timerDue) entry = state.sleepers.insert(*timerDue);
        Changed().notify_all();
        Changed().wait(lock, [&] {
            return S().resetCount != reset || HasWork(S(), filter, filterMin, filterMax);
        });
        if (S().resetCount != reset) return false;
        if (entry) S().sleepers.erase(*entry);
        return true;
    }
    std::optional<std::uint64_t> sleeperWake;
    if (!state.sleepers.empty()) sleeperWake = *state.sleepers.begin();
    if (!timerDue && !sleeperWake) return false;
    bool workerFirst = sleeperWake && (!timerDue || *sleeperWake < *timerDue);
    std::uint64_t next = workerFirst ? *sleeperWake : *timerDue;
    std::size_t sleeping = state.sleepers.size();
    if (next > state.virtualMs) AdvanceVirtual(state, next - state.virtualMs);
    if (workerFirst) {
        // Let the woken workers run until they wait again, post something, or take too long.
        Changed().wait_for(lock, kWorkerGrace, [&] {
            const State& now = S();
            if (now.resetCount != reset) return true;
            bool stillWaking = !now.sleepers.empty() && *now.sleepers.begin() <= now.virtualMs;
            return !stillWaking &&
                   (now.sleepers.size() >= sleeping || HasWork(S(), filter, filterMin, filterMax));
        });
    }
    return S().resetCount == reset;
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
    auto found = NextMessage(state, window, filterMin, filterMax, (remove & PM_REMOVE) != 0);
    if (!found) return FALSE;
    if ((remove & PM_REMOVE) && (found->message == WM_KEYDOWN || found->message == WM_KEYUP))
        QueueOf(state, std::this_thread::get_id()).keys[found->wParam & 0xFF] =
            found->message == WM_KEYDOWN;
    if (found->message == WM_PAINT || found->message == WM_TIMER || found->message == WM_QUIT) {
        found->time = TickAt(state, NowMs(state));
        found->pt = state.cursor;
    }
    *message = *found;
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
