// A plain template matcher over top-down pixel arrays, with the reader's rules: raster order,
// per-channel tolerance, the match centre (x + w / 2, y + h / 2), an optional allowance of
// differing pixels, and black outside the image.
#pragma once

#include <cstdlib>
#include <vector>

#include "desktop/desktop.h"

namespace pixel_matcher {

struct Area {
    int left;
    int top;
    int right;   // inclusive
    int bottom;  // inclusive
};

inline win::COLORREF PixelAt(const desktop::BitmapPixels& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

inline bool Near(win::COLORREF a, win::COLORREF b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

inline bool MatchesAt(const desktop::BitmapPixels& image, const desktop::BitmapPixels& pattern,
                      int x0, int y0, int tolerance, int allowance) {
    int differing = 0;
    for (int y = 0; y < pattern.height; ++y) {
        for (int x = 0; x < pattern.width; ++x) {
            if (Near(PixelAt(image, x0 + x, y0 + y), PixelAt(pattern, x, y), tolerance)) continue;
            if (++differing > allowance) return false;
        }
    }
    return true;
}

// Every match centre inside the area, in raster order.
inline std::vector<win::POINT> FindAll(const desktop::BitmapPixels& image,
                                       const desktop::BitmapPixels& pattern, Area area,
                                       int tolerance, int fuzzyPercent = 0) {
    const int allowance =
        static_cast<int>(static_cast<float>(fuzzyPercent / 100.0 * pattern.width * pattern.height));
    std::vector<win::POINT> found;
    for (int y = area.top; y + pattern.height - 1 <= area.bottom; ++y) {
        for (int x = area.left; x + pattern.width - 1 <= area.right; ++x) {
            if (MatchesAt(image, pattern, x, y, tolerance, allowance)) {
                found.push_back({x + pattern.width / 2, y + pattern.height / 2});
            }
        }
    }
    return found;
}

inline int CountColour(const desktop::BitmapPixels& image, win::COLORREF colour, Area area,
                       int tolerance) {
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (Near(PixelAt(image, x, y), colour, tolerance)) ++count;
        }
    }
    return count;
}

}  // namespace pixel_matcher
