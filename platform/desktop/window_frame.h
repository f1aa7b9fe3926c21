// The frame that a window's style gives it, and its look.
#pragma once

#include "desktop/window.h"

namespace desktop::detail {

struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

FrameInsets InsetsFor(win::DWORD style, bool menuBar = false);
// The client area in the window's own coordinates (origin at the outer top-left).
win::RECT ClientInWindow(const Window& window);
// Makes a new surface of the window's outer size, keeping the old pixels where they overlap and
// filling the rest with the class background (white without one), then draws the frame.
void RebuildSurface(Window& window, win::COLORREF fill);
void PaintFrame(Window& window);

}  // namespace desktop::detail
