// Inclusive rectangles in page coordinates, as the reader thinks of them.
#pragma once

#include <algorithm>

#include "win/types.h"

namespace sim {

// Both edges are inclusive: {0, 0, 9, 4} is 10 wide and 5 high. The default box is empty.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    // A box one pixel across (left == right) is not empty.
    bool Empty() const { return right < left || bottom < top; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool Contains(const Box& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    bool Intersects(const Box& o) const {
        return !(o.right < left || o.left > right || o.bottom < top || o.top > bottom);
    }
    Box Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box Inflate(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    // The bounding box of both, even when one is empty: an empty default box still pulls left and
    // top towards 0.
    Box Union(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    // Disjoint boxes give right < left or bottom < top, which Empty reports: {0,0,5,5} with
    // {8,0,9,5} gives {8,0,5,5}.
    Box Intersection(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    bool operator==(const Box&) const = default;
};

// The box a template of the given size covers when its centre (x + w / 2, y + h / 2) is at c.
inline Box TemplateBox(win::POINT centre, int width, int height) {
    // An odd width centres exactly (width 5 at x 10 gives 8 to 12); an even width leans right
    // (width 4 gives 8 to 11).
    const int left = centre.x - width / 2;
    const int top = centre.y - height / 2;
    return {left, top, left + width - 1, top + height - 1};
}

// The four values are offsets from p, not sizes.
inline Box Around(win::POINT p, int left, int top, int right, int bottom) {
    return {p.x + left, p.y + top, p.x + right, p.y + bottom};
}

}  // namespace sim
