// The frame that a window's style gives it, and its look.
#pragma once

#include <cstddef>
#include <vector>

#include "desktop/window.h"

namespace desktop::detail {

struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame a style gives, with one row of menu bar when asked for (as AdjustWindowRectEx
// reckons); a window's own bar may take more rows (ClientInWindow).
FrameInsets InsetsFor(win::DWORD style, bool menuBar = false);
// The menus' font: the titles of a bar and the items of a popup.
win::LOGFONTA MenuFont();
// The menu bar's strip in the window's own coordinates, every row of it; empty without a bar.
// Call with Mutex() held.
win::RECT MenuBarInWindow(const Window& window);
// A title on the menu bar: the entry of the bar's menu it shows, and where, in the window's own
// coordinates. Titles run left to right and wrap onto a new row where the bar is too narrow for
// them. Call with Mutex() held.
struct MenuBarTitle {
    std::size_t entry = 0;
    win::RECT rect{};
};
std::vector<MenuBarTitle> MenuBarTitles(const Window& window);
// The client area in the window's own coordinates (origin at the outer top-left).
win::RECT ClientInWindow(const Window& window);
// Makes a new surface of the window's outer size, keeping the old pixels where they overlap and
// filling the rest with the class background (white without one), then draws the frame.
void RebuildSurface(Window& window, win::COLORREF fill);
void PaintFrame(Window& window);

}  // namespace desktop::detail
