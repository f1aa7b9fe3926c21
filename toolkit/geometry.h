// Points and rectangles of the program, and the small functions on them.
#pragma once

#include "win/win.h"

// A pixel position: screen coordinates, or window-relative ones measured from the window's outer
// top-left corner (frame included), as each caller says.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The program's rectangles include their right column and bottom row (width = right - left + 1),
// unlike win::RECT, which stops short of them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

bool PointsEqual(int x1, int y1, int x2, int y2);
float PointDistance(int x1, int y1, int x2, int y2);

// Float comparisons with a dead band of 0.01.
bool FloatLessEps(float a, float b);
bool FloatLessOrNearEps(float a, float b);

// True within the window's outer rectangle, its width and height themselves included.
bool PointInWindow(win::HWND window, int x, int y);
bool PointInRect(Rect rect, int x, int y);
Point RectCentre(Rect rect);
// A window-relative point in screen coordinates.
Point WindowPointToScreenPt(win::HWND window, int x, int y);
Rect OffsetRectX(Rect rect, int d);
Rect OffsetRectY(Rect rect, int d);
Rect RectToOrigin(Rect rect);
// The outermost ancestor below the desktop; null for null.
win::HWND TopLevelAncestor(win::HWND window);
