/*
 * Keeps window and thread timers in State::timers and turns due ones into WM_TIMER messages.
 * SetTimer adds a timer or restarts an existing one, with a due time on the desktop clock, and
 * notifies Changed() so that blocked threads look again. TakeDueTimer and NextTimerDue both pick
 * through Earliest: of one thread's timers that pass the message filters, the one due soonest,
 * with ties going to the lower creation serial. KillTimer and the Kill*Of helpers erase entries;
 * every function here expects Mutex() held.
 */
#include "desktop/timers.h"

#include <algorithm>

#include "desktop/clock.h"
#include "desktop/message_queue.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// The platform's shortest period.
constexpr win::UINT kMinimumElapse = 10;
// The upper bound of the clamp in SetTimer.
constexpr win::UINT kMaximumElapse = 0x7FFFFFFF;

bool Passes(const State& state, const Timer& timer, std::thread::id thread, win::HWND filter,
            win::UINT filterMin, win::UINT filterMax) {
    // A timer belongs to the thread that owns its window, or for a thread timer to the thread that
    // set it.
    if (timer.thread != thread) return false;
    // A filter range that leaves out WM_TIMER excludes every timer.
    if (!RangeMatches(win::WM_TIMER, filterMin, filterMax)) return false;
    // A thread timer passes only an unfiltered request; a window filter never selects it.
    if (!timer.window) return filter == nullptr;
    return WindowMatches(state, timer.window, filter);
}

const Timer* Earliest(const State& state, std::thread::id thread, win::HWND filter,
                      win::UINT filterMin, win::UINT filterMax) {
    const Timer* best = nullptr;
    for (const Timer& timer : state.timers) {
        if (!Passes(state, timer, thread, filter, filterMin, filterMax)) continue;
        // For example, two timers both due at 100 with serials 3 and 5 give the one with serial 3,
        // the one created first.
        if (!best || timer.due < best->due ||
            (timer.due == best->due && timer.serial < best->serial))
            best = &timer;
    }
    return best;
}

}  // namespace

std::optional<win::MSG> TakeDueTimer(State& state, std::thread::id thread, win::HWND filter,
                                     win::UINT filterMin, win::UINT filterMax, bool remove) {
    const Timer* found = Earliest(state, thread, filter, filterMin, filterMax);
    std::uint64_t now = NowMs(state);
    if (!found || found->due > now) return std::nullopt;
    // Earliest returns a pointer into state.timers, which the caller holds non-const, so the
    // chosen timer is rescheduled in place.
    Timer& timer = const_cast<Timer&>(*found);
    // Rescheduling counts from now, not from the old due time. With an elapse of 100, a timer due
    // at 1000 and taken at 1350 is next due at 1450. Peeking, without remove, leaves the due time
    // as it was.
    if (remove) timer.due = now + timer.elapse;
    win::MSG message;
    message.hwnd = timer.window;
    message.message = win::WM_TIMER;
    message.wParam = timer.id;
    // lParam carries the timer's callback pointer, or null when it has none.
    message.lParam = reinterpret_cast<win::LPARAM>(timer.proc);
    return message;
}

std::optional<std::uint64_t> NextTimerDue(const State& state, std::thread::id thread,
                                          win::HWND filter, win::UINT filterMin,
                                          win::UINT filterMax) {
    const Timer* found = Earliest(state, thread, filter, filterMin, filterMax);
    if (!found) return std::nullopt;
    return found->due;
}

void KillTimersOf(State& state, win::HWND window) {
    std::erase_if(state.timers, [window](const Timer& t) { return t.window == window; });
}

void KillThreadTimersOf(State& state, std::thread::id thread) {
    // Only windowless timers are dropped; window timers go with their windows.
    std::erase_if(state.timers,
                  [thread](const Timer& t) { return !t.window && t.thread == thread; });
}

bool HasTimerProc(const State& state, win::HWND window, win::UINT_PTR id, win::TIMERPROC proc) {
    return std::ranges::any_of(state.timers, [&](const Timer& t) {
        return t.window == window && t.id == id && t.proc == proc;
    });
}

}  // namespace desktop::detail

namespace win {

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    std::thread::id thread = std::this_thread::get_id();
    if (window) {
        // An unknown window fails with 0, and a window timer is owned by the window's thread
        // rather than by the caller.
        const Window* owner = FindWindowObject(state, window, false);
        if (!owner) return 0;
        thread = owner->thread;
    }
    // An elapse of 0 becomes 10, and anything above 0x7FFFFFFF is capped there.
    elapse = std::clamp(elapse, kMinimumElapse, kMaximumElapse);
    std::uint64_t due = NowMs(state) + elapse;
    // Setting an existing id restarts it and drops a tick it had pending; a thread timer is
    // known by the id it was given.
    for (Timer& timer : state.timers) {
        // A timer matches on window, id and thread together. A thread timer is therefore found
        // only by the id that SetTimer returned, and only on its own thread.
        if (timer.window == window && timer.id == id && timer.thread == thread) {
            timer.elapse = elapse;
            timer.proc = proc;
            timer.due = due;
            Changed().notify_all();
            return id == 0 ? 1 : id;
        }
    }
    // A thread timer always gets a fresh id from the counter, whatever id was asked for; a window
    // timer keeps the id the caller gave.
    if (!window) id = state.nextThreadTimerId++;
    // The serial only grows, which gives Earliest its tie order.
    state.timers.push_back(Timer{window, id, elapse, proc, thread, due, ++state.timerSerial});
    Changed().notify_all();
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    auto removed = std::erase_if(state.timers, [&](const Timer& t) {
        // A window timer is removed from any thread; a thread timer is removed only by the thread
        // that owns it.
        return t.window == window && t.id == id &&
               (window || t.thread == std::this_thread::get_id());
    });
    return removed > 0 ? TRUE : FALSE;
}

}  // namespace win
