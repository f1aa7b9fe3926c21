// Threshold, difference image, pixel hash and BMP dump of bitmaps.
#pragma once

#include "win/win.h"

// Pixels within the tolerance of `color` become exactly `color`, all others `background`. `out`
// receives the new bitmap (null when the input has no pixels); when `out` holds the input
// itself, the input is deleted first. True when at least one pixel matched.
bool ThresholdToColor(win::HBITMAP bitmap, win::COLORREF color, win::COLORREF background,
                      win::HBITMAP& out, int tolerance);

// The tolerant exclusive-or of the two pictures, aligned at their bottom-left corners plus the
// offsets: black where they agree. False, and `out` null, when either has no pixels.
bool DifferenceImage(win::HBITMAP first, win::HBITMAP second, win::HBITMAP& out, int tolerance,
                     int xOffset, int yOffset);

// The program's pixel hash, the key of the picture-name file. A palette bitmap is not hashed
// (true, 0xFFFFFFFF); one that cannot be read gives false and 0xFFFFFFFF.
bool HashBitmap(win::HBITMAP bitmap, win::DWORD& hash);

// One step of the hash: the table CRC-32 step, complemented after every byte.
int Crc32Step(win::BYTE byte, win::DWORD* state);

bool SaveBitmapAsBmp(win::HBITMAP bitmap, const char* path);
