// Lookups and geometry over the window tree. The caller holds Mutex().
#pragma once

#include <vector>

#include "desktop/state.h"
#include "desktop/window.h"

namespace desktop::detail {

// Live windows only: null for a stale handle, another kind, or the desktop window when
// allowDesktop is false.
Window* FindWindowObject(const State& state, win::HWND handle, bool allowDesktop = true);
// The handle while it names a live window other than the desktop, else null: focus, capture
// and foreground may outlive the windows they name.
win::HWND LiveWindow(const State& state, win::HWND handle);
win::RECT ScreenBounds(const State& state);
// The outer and the client rectangle in screen coordinates.
win::RECT OuterOnScreen(const State& state, const Window& window);
win::RECT ClientOnScreen(const State& state, const Window& window);
// Visible and not minimised, and so are all its ancestors.
bool IsShown(const State& state, const Window& window);
// The part of the screen where the window can show: its rectangle (client area or whole window)
// clipped by every ancestor's client area and the screen. Empty when not shown.
win::RECT VisibleOnScreen(const State& state, const Window& window, bool clientOnly);
// The deepest shown window under a screen point; a disabled child leaves the point to its parent,
// and plain statics and group boxes leave it to whatever lies below them.
win::HWND WindowAt(const State& state, win::POINT point);
win::HWND RootOf(const State& state, win::HWND handle);
bool IsDescendant(const State& state, win::HWND ancestor, win::HWND handle);
// Every window but the desktop: each top-level window from the top, followed by its descendants.
std::vector<win::HWND> AllWindows(const State& state);
// Children depth-first in z-order.
void CollectDescendants(const State& state, win::HWND parent, std::vector<win::HWND>& out);

// Z-order of siblings (the top-level list or a parent's children).
std::vector<win::HWND>& SiblingsOf(State& state, const Window& window);
// Puts a top-level window at the top of its band (topmost or not), or a child at the top.
void BringToTop(State& state, win::HWND handle);
void RemoveFromSiblings(State& state, win::HWND handle);

}  // namespace desktop::detail
