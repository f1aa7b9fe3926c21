// Window and thread timers. Functions taking State& expect Mutex() held.
#pragma once

#include <cstdint>
#include <optional>
#include <thread>

#include "win/user.h"

namespace desktop::detail {

struct State;

struct Timer {
    win::HWND window = nullptr;
    win::UINT_PTR id = 0;
    win::UINT elapse = 0;
    win::TIMERPROC proc = nullptr;
    std::thread::id thread;
    std::uint64_t due = 0;  // milliseconds on the desktop clock
    std::uint64_t serial = 0;
};

// The WM_TIMER of the thread's earliest due timer that passes the filters. With remove, the
// timer's next tick is counted from now, so a late timer gives one tick, not a backlog.
std::optional<win::MSG> TakeDueTimer(State& state, std::thread::id thread, win::HWND filter,
                                     win::UINT filterMin, win::UINT filterMax, bool remove);
// When the thread's next timer that passes the filters is due.
std::optional<std::uint64_t> NextTimerDue(const State& state, std::thread::id thread,
                                          win::HWND filter, win::UINT filterMin,
                                          win::UINT filterMax);
void KillTimersOf(State& state, win::HWND window);
// The thread timers (those of no window) of a thread that has ended.
void KillThreadTimersOf(State& state, std::thread::id thread);
// Whether a live timer of the window (or thread, for null) with this id calls proc.
bool HasTimerProc(const State& state, win::HWND window, win::UINT_PTR id, win::TIMERPROC proc);

}  // namespace desktop::detail
