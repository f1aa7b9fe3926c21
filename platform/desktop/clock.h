// The desktop's clocks. The caller holds Mutex().
#pragma once

#include <cstdint>

#include "desktop/state.h"

namespace desktop::detail {

// Milliseconds since the desktop started, virtual or real.
std::uint64_t NowMs(const State& state);
win::DWORD TickAt(const State& state, std::uint64_t ms);
// Moves the virtual clock forward and wakes every thread waiting on it.
void AdvanceVirtual(State& state, std::uint64_t ms);

}  // namespace desktop::detail
