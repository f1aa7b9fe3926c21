// The foreground window. Functions taking State& expect Mutex() held.
#pragma once

#include "desktop/notices.h"
#include "desktop/state.h"

namespace desktop::detail {

// Makes a top-level window the foreground window and brings it to the top of its band.
void Activate(State& state, win::HWND window, Notices& notices);
// Gives the keyboard to the active window unless the focus is inside it already; a minimised
// one holds no focus.
void FocusActive(State& state, win::HWND window, Notices& notices);
// When the foreground window goes away, hides or is minimised, the next shown top-level window
// from the top takes its place.
void ActivateNextIfForeground(State& state, win::HWND leaving, Notices& notices);

}  // namespace desktop::detail
