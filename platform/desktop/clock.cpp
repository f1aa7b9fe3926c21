/*
 * Serves the tick count, sleep and wall time from one millisecond count. That count is virtualMs
 * unless realTime is set, in which case it is real time elapsed since realStart. SetTickCount and
 * SetWallClock solve for a base so that the current reading equals the requested value.
 */
#include "desktop/clock.h"

#include <optional>
#include <thread>

#include "win/kernel.h"

namespace desktop::detail {

std::uint64_t NowMs(const State& state) {
    if (!state.settings.realTime) return state.virtualMs;
    auto elapsed = std::chrono::steady_clock::now() - state.realStart;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

win::DWORD TickAt(const State& state, std::uint64_t ms) {
    // The sum is cut to a DWORD, so ticks wrap at 2^32.
    return static_cast<win::DWORD>(state.tickBase + ms);
}

void AdvanceVirtual(State& state, std::uint64_t ms) {
    // Only the virtual clock moves here; a step of zero wakes no waiters.
    if (state.settings.realTime || ms == 0) return;
    state.virtualMs += ms;
    Changed().notify_all();
}

}  // namespace desktop::detail

namespace win {

DWORD GetTickCount() {
    auto lock = desktop::detail::Lock();
    const auto& state = desktop::detail::S();
    return desktop::detail::TickAt(state, desktop::detail::NowMs(state));
}

void Sleep(DWORD milliseconds) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    if (state.settings.realTime) {
        // The lock is dropped before a real sleep, so other threads keep using the desktop
        // meanwhile.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    // The wait is given a wake time in virtual milliseconds; only AdvanceVirtual moves virtualMs.
    const std::uint64_t wake = state.virtualMs + milliseconds;
    WaitOnClock(lock, Wait{nullptr, [wake](State&) { return std::optional(wake); }});
}

std::time_t time(std::time_t* out) {
    auto lock = desktop::detail::Lock();
    const auto& state = desktop::detail::S();
    std::time_t now =
        state.wallBase + static_cast<std::time_t>(desktop::detail::NowMs(state) / 1000);
    if (out) *out = now;
    return now;
}

}  // namespace win

namespace desktop {

void SetTickCount(win::DWORD tick) {
    auto lock = detail::Lock();
    auto& state = detail::S();
    // For example, at NowMs 5000 a requested tick of 1000 gives tickBase 1000 - 5000, which wraps
    // to 4294963296. TickAt(5000) then gives 1000 again.
    state.tickBase = static_cast<win::DWORD>(tick - detail::NowMs(state));
}

void AdvanceTime(win::DWORD milliseconds) {
    auto lock = detail::Lock();
    detail::AdvanceVirtual(detail::S(), milliseconds);
}

void SetWallClock(std::time_t seconds) {
    auto lock = detail::Lock();
    auto& state = detail::S();
    // For example, at NowMs 2500 a request for 100 gives wallBase 98, and time() then returns 98 +
    // 2 = 100.
    state.wallBase = seconds - static_cast<std::time_t>(detail::NowMs(state) / 1000);
}

}  // namespace desktop
