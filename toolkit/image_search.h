// The pixel loops behind the bitmap searches, on images already copied into memory. All
// coordinates here are top-down, as the callers count them.
#pragma once

#include "toolkit/dib_image.h"
#include "toolkit/geometry.h"

// First position in raster order (top row first) where at most `allowance` template pixels
// differ by more than the tolerance in a channel; the point is the centre of the match. Palette
// images are compared exactly, colour for colour, and allow no differing pixel. The search
// begins at the top-left position `start`: positions before it in raster order are not tried.
bool SearchTemplateInImage(const DibImage& image, const DibImage& templ, int tolerance,
                           int allowance, Point& point, Point start = {});
// The same search pixel by pixel at every position: the reference the fast one is tested against.
bool SearchTemplateInImagePlain(const DibImage& image, const DibImage& templ, int tolerance,
                                int allowance, Point& point, Point start = {});

// The leftmost (mode 0, direction 0), rightmost (0, 1), topmost (1, 0) or bottommost (1, 1)
// pixel of the colour in the half-open area, or in the inclusive one when `inclusive` is set.
// The point is (-1, -1) when there is none.
bool FindColorExtremeInImage(const DibImage& image, win::COLORREF color, int tolerance, Rect area,
                             int mode, int direction, bool inclusive, Point& point);

int CountColorInImage(const DibImage& image, win::COLORREF color, int tolerance);
// Only the pixels of the inclusive area that lie inside the image count.
int CountColorInImage(const DibImage& image, win::COLORREF color, int tolerance, Rect area);

// Every border pixel of the inclusive rectangle that lies inside the image takes the colour.
void OutlineInImage(DibImage& image, Rect rect, win::COLORREF color);

// Rewrites every pixel to `color` where it matches within the tolerance, else to `background`;
// the number of matching pixels.
int ThresholdImage(DibImage& image, win::COLORREF color, win::COLORREF background, int tolerance);

// The program's pixel hash; false (hash 0xFFFFFFFF) without pixels.
bool HashImage(const DibImage& image, win::DWORD& hash);
