// Small operations on exclusive rectangles.
#pragma once

#include <algorithm>

#include "win/types.h"

namespace desktop::detail {

// Edges are exclusive, so (0,0,0,5) has no width and is empty, as is any inverted rectangle.
inline bool IsEmpty(const win::RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

inline win::RECT Intersect(const win::RECT& a, const win::RECT& b) {
    win::RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    // Disjoint inputs yield an all-zero rectangle rather than an inverted one.
    return IsEmpty(r) ? win::RECT{} : r;
}

inline win::RECT Union(const win::RECT& a, const win::RECT& b) {
    // An empty side is ignored whatever its coordinates, so it cannot stretch the result.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

inline win::RECT Offset(win::RECT r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// A point on the right or bottom edge is outside: (10,10) is not in (0,0,10,10).
inline bool Contains(const win::RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Edges may coincide, and an empty inner rectangle is judged only by its coordinates.
inline bool Contains(const win::RECT& outer, const win::RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline int Width(const win::RECT& r) {
    return r.right - r.left;
}
inline int Height(const win::RECT& r) {
    return r.bottom - r.top;
}

}  // namespace desktop::detail
