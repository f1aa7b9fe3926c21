// A pixel buffer as a 24-bit DIB, and put on a device context as a program paints a picture it
// made itself.
#pragma once

#include <vector>

#include "sim/image.h"
#include "win/win.h"

namespace sim {

// The image as a 24-bit bottom-up DIB: its format and its rows (none for an empty image).
struct Dib {
    win::BITMAPINFO info{};
    std::vector<win::BYTE> bits;
};
Dib ToDib(const Image& image);

// Copies image to (x, y) of the device context as a 24-bit bottom-up DIB.
void PaintImage(win::HDC dc, int x, int y, const Image& image);

}  // namespace sim
