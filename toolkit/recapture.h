// The per-tick snapshot of a window, taken from the screen.
#pragma once

#include "win/win.h"

// Replaces the bitmap in the slot by the screen's pixels from the window's top-left corner, one
// column and one row more than the window. False, with the slot emptied, when the window is
// gone or nothing could be captured.
bool RecaptureWindow(win::HWND window, win::HBITMAP& snapshot);
