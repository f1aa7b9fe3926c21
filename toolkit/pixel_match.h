// The colour test shared by every search: each of blue, green and red within the tolerance.
#pragma once

#include <cstdlib>

#include "win/win.h"

// a and b point at the blue, green and red bytes of two 24-bit pixels.
inline bool PixelsAgree(const win::BYTE* a, const win::BYTE* b, int tolerance) {
    return std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
           std::abs(a[2] - b[2]) <= tolerance;
}

struct ChannelTarget {
    int blue, green, red;

    explicit ChannelTarget(win::COLORREF color)
        : blue(win::GetBValue(color)), green(win::GetGValue(color)), red(win::GetRValue(color)) {}

    // bgr points at the blue, green and red bytes of a 24-bit pixel.
    bool Matches(const win::BYTE* bgr, int tolerance) const {
        return std::abs(bgr[0] - blue) <= tolerance && std::abs(bgr[1] - green) <= tolerance &&
               std::abs(bgr[2] - red) <= tolerance;
    }
    bool Matches(win::RGBQUAD quad, int tolerance) const {
        const win::BYTE bgr[3] = {quad.rgbBlue, quad.rgbGreen, quad.rgbRed};
        return Matches(bgr, tolerance);
    }
};
