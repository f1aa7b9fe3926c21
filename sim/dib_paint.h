// Puts a pixel buffer on a device context, as a program paints a picture it made itself.
#pragma once

#include "sim/image.h"
#include "win/win.h"

namespace sim {

// Copies image to (x, y) of the device context as a 24-bit bottom-up DIB.
void PaintImage(win::HDC dc, int x, int y, const Image& image);

}  // namespace sim
