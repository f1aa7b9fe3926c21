#include "desktop/waits.h"

#include <algorithm>
#include <thread>

#include "desktop/clock.h"
#include "desktop/state.h"

namespace desktop::detail {

namespace {

// Real time moves by itself; a wait only looks again now and then, in case a change came
// without a notification.
constexpr auto kRealTimePoll = std::chrono::milliseconds(50);

bool Ended(State& state, const Wait& wait) {
    if (wait.signalled && wait.signalled(state)) return true;
    auto wake = wait.wakeAt(state);
    return wake && *wake <= NowMs(state);
}

bool Registered(const State& state, std::thread::id thread) {
    return thread == state.desktopThread || state.workers.contains(thread);
}

// Every registered thread waits and no wait has ended yet, so only the clock can go on.
bool AllBlocked(State& state) {
    if (!state.waits.contains(state.desktopThread)) return false;
    for (std::thread::id worker : state.workers)
        if (!state.waits.contains(worker)) return false;
    return std::ranges::none_of(state.waits,
                                [&](const auto& entry) { return Ended(state, *entry.second); });
}

std::optional<std::uint64_t> EarliestWake(State& state) {
    std::optional<std::uint64_t> earliest;
    for (const auto& [thread, wait] : state.waits) {
        auto wake = wait->wakeAt(state);
        if (wake && (!earliest || *wake < *earliest)) earliest = wake;
    }
    return earliest;
}

bool WaitInRealTime(std::unique_lock<std::mutex>& lock, const Wait& wait) {
    const std::uint64_t reset = S().resetCount;
    for (;;) {
        State& state = S();
        if (state.resetCount != reset) return false;
        if (Ended(state, wait)) return true;
        auto limit = kRealTimePoll;
        if (auto wake = wait.wakeAt(state)) {
            auto untilWake = std::chrono::milliseconds(*wake - std::min(*wake, NowMs(state)));
            limit = std::min(limit, untilWake);
        }
        Changed().wait_for(lock, limit);
    }
}

}  // namespace

bool WaitOnClock(std::unique_lock<std::mutex>& lock, const Wait& wait) {
    if (S().settings.realTime) return WaitInRealTime(lock, wait);
    const std::uint64_t reset = S().resetCount;
    const std::uint64_t stalls = S().stalls;
    const std::thread::id self = std::this_thread::get_id();
    S().waits[self] = &wait;
    // A thread that blocks may be the one the others were waiting for.
    Changed().notify_all();
    auto leave = [&](State& state, bool ended) {
        state.waits.erase(self);
        // A thread that is not registered no longer holds time once it runs again.
        if (!Registered(state, self)) Changed().notify_all();
        return ended;
    };
    for (;;) {
        State& state = S();
        // A reset has forgotten every wait.
        if (state.resetCount != reset) return false;
        // Nothing could end any wait at that moment: each of them fails, so that none hangs.
        if (state.stalls != stalls) return leave(state, false);
        if (Ended(state, wait)) return leave(state, true);
        if (AllBlocked(state)) {
            auto wake = EarliestWake(state);
            if (!wake) {
                // Every waiter counts as running again from here, not only once it wakes.
                state.waits.clear();
                ++state.stalls;
                Changed().notify_all();
                return leave(state, false);
            }
            AdvanceVirtual(state, *wake - state.virtualMs);
            continue;
        }
        Changed().wait(lock);
    }
}

}  // namespace desktop::detail
