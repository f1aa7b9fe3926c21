// The framework's point, size and rectangle: the platform's structures with a few helpers.
#pragma once

#include "win/types.h"

namespace ui {

class CPoint : public win::POINT {
  public:
    CPoint() = default;
    // Brace-initialises the platform base in member order.
    CPoint(int x, int y) : win::POINT{x, y} {}
    CPoint(const win::POINT& point) : win::POINT(point) {}
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CSize : public win::SIZE {
  public:
    CSize() = default;
    CSize(int cx, int cy) : win::SIZE{cx, cy} {}
};

// Exclusive at right and bottom, like the platform's RECT.
class CRect : public win::RECT {
  public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : win::RECT{l, t, r, b} {}
    CRect(const win::RECT& rect) : win::RECT(rect) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    // Zero or negative width or height counts as empty, so an inverted rectangle is empty.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(win::POINT p) const {
        // Left and top edges are inside, right and bottom outside: in CRect(0, 0, 10, 10) the
        // point (9, 9) is inside and (10, 0) is not.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Moves the rectangle without changing its Width or Height.
    void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Lets a CRect be passed wherever the platform asks for a RECT pointer.
    operator win::RECT*() { return this; }
    operator const win::RECT*() const { return this; }
};

}  // namespace ui
