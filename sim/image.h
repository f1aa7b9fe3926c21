// Drawing into top-down pixel buffers: the game's page and its pictures.
#pragma once

#include "desktop/desktop.h"
#include "sim/geometry.h"

namespace sim {

using Image = desktop::BitmapPixels;

Image MakeImage(int width, int height, win::COLORREF colour);
// Makes image that size and colour again, in the buffer it has where it is large enough.
void ResetImage(Image& image, int width, int height, win::COLORREF colour);
Box Bounds(const Image& image);

win::COLORREF PixelAt(const Image& image, int x, int y);          // black outside
void SetPixel(Image& image, int x, int y, win::COLORREF colour);  // clipped
void FillBox(Image& image, const Box& box, win::COLORREF colour);
void FrameBox(Image& image, const Box& box, win::COLORREF colour);
void FillDisc(Image& image, int cx, int cy, int radius, win::COLORREF colour);
void FrameCircle(Image& image, int cx, int cy, int radius, win::COLORREF colour);
// Copies source with its top-left at (x, y), clipped to the destination.
void Blit(Image& dest, const Image& source, int x, int y);
// Copies a region of source to (x, y) of dest.
void CopyRegion(Image& dest, int x, int y, const Image& source, const Box& region);

// The resource bitmap of a template, drawn once and kept.
const Image& TemplateImage(int id);
// Draws template id centred on c; returns the box it covers.
Box DrawTemplateAt(Image& dest, int id, win::POINT centre);

}  // namespace sim
