// Finding and counting pixels of a colour in bitmaps and regions of the game window.
//
// A pixel matches a colour when each of its blue, green and red bytes is within the tolerance of
// the colour's. Coordinates are top-down.
#pragma once

#include "toolkit/geometry.h"
#include "win/win.h"

// The leftmost (mode 0, direction 0), rightmost (0, 1), topmost (1, 0) or bottommost (1, 1)
// pixel of the colour, at tolerance g_matchTolerance (palette bitmaps: exact colour). The
// area is half-open (right column and bottom row excluded) unless `inclusive` is set; it is
// clipped to the bitmap on every side. False and (-1, -1) when there is no such pixel.
bool FindColorExtreme(win::HBITMAP image, win::COLORREF color, Point& point, Rect area, int mode,
                      int direction, bool inclusive);
// FindColorExtreme over the whole bitmap.
bool FindColorInBitmap(win::HBITMAP image, win::COLORREF color, Point& point, int mode,
                       int direction);

int CountColorPixels(win::HBITMAP image, win::COLORREF color, int tolerance);
// Counts in a crop made by CaptureRect; 0 when it has no pixels.
int CountColorInWindowRect(win::HWND window, win::COLORREF color, Rect rect, int tolerance);
// Counts in a crop made by CopyBitmapRect; 0 when it has no pixels.
int CountColorInBitmapRect(win::HBITMAP image, win::COLORREF color, Rect rect, int tolerance);

// HashBitmap of the crop that CaptureRect makes; 0xFFFFFFFF when it has no pixels.
win::DWORD HashWindowRect(win::HWND window, Rect rect, bool outline);
