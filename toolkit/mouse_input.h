// Synthesised mouse moves and clicks at window-relative points, and the user's mouse buttons.
#pragma once

#include "toolkit/geometry.h"
#include "win/win.h"

// Mouse buttons of ClickInRect, as the user sees them (before any button swap).
constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;
constexpr int kMiddleButton = 2;

// Turns a window-relative point (from the outer top-left corner) into screen coordinates.
void WindowPointToScreen(win::HWND window, Point& point);
// Moves the cursor to a point of the primary screen.
void MoveMouseAbsolute(int x, int y);

// Clicks at a random point of a window-relative rectangle, never in its right column or bottom
// row. False, without touching the mouse, when the window is gone.
bool ClickInRect(win::HWND window, Rect rect, int button, bool restore, bool doubleClick,
                 win::DWORD delayAfter, win::DWORD delayBefore);
bool ClickInRectOnce(win::HWND window, Rect rect, int button, bool restore, win::DWORD delayAfter,
                     win::DWORD delayBefore);
// Moves the cursor to a window-relative point and, with restore, back after delay milliseconds.
bool MoveMouseInWindow(win::HWND window, Point point, bool restore, win::DWORD delay);

// Whether the user holds the primary (which = 0) or the secondary button down right now.
bool IsMouseButtonDown(int which);
