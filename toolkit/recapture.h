// The per-tick snapshot of a window, taken from the screen.
#pragma once

#include "win/win.h"

// Puts the screen's pixels from the window's top-left corner, one column and one row more than
// the window, into the slot. A snapshot of that size is overwritten in place and keeps its
// handle; any other is deleted and replaced by a new bitmap. False, with the slot emptied, when
// the window is gone or nothing could be captured.
bool RecaptureWindow(win::HWND window, win::HBITMAP& snapshot);
