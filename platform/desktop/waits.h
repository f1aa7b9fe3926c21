// Blocking waits of the platform and the one rule that moves virtual time with several threads
// (desktop.h tells it). Functions taking State& expect Mutex() held.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace desktop::detail {

struct State;

// What a blocked thread waits for. Both are asked by whichever thread holds the lock, so they
// must name the waiting thread explicitly, never the calling one.
struct Wait {
    // Whether something other than the clock has ended the wait; may be empty.
    std::function<bool(State&)> signalled;
    // When the clock alone ends the wait; none when only another thread can.
    std::function<std::optional<std::uint64_t>(State&)> wakeAt;
};

// Blocks the calling thread until the wait ends, moving virtual time when it is the last
// registered thread to block. False when nothing could ever end the wait, or the desktop was
// reset meanwhile.
bool WaitOnClock(std::unique_lock<std::mutex>& lock, const Wait& wait);

}  // namespace desktop::detail
