// The platform's rules between owners and owned windows in the z-order. The caller holds Mutex().
#pragma once

#include "desktop/state.h"

namespace desktop::detail {

// Restores what every z-order change must leave: the topmost band first; a window owned by a
// topmost window is topmost; an owned window lies above its owner (moved to just above it,
// keeping the order among the windows it moves).
void KeepOwnedAboveOwners(State& state);
// Clears the topmost style of the window, of the windows that own it and of those it owns.
void LeaveTopmostBand(State& state, win::HWND handle);

}  // namespace desktop::detail
