// The pictures the analysis leaves for the picture panel: the view of the game, the magnifier
// around the cursor, and the face of every button the first time it was seen.
#pragma once

#include <array>

#include "screen/flag_string.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/geometry.h"

// The region of the game window the panel shows, and its pixels (the last view captured).
extern Rect g_viewRect;
extern BitmapHandle& g_viewBitmap;
// 76 x 64 screen pixels around the cursor, held only while Ctrl was down in the last analysed
// tick; g_magnifierOn tells the panel to show it instead of the view.
extern BitmapHandle& g_magnifierBitmap;
extern bool g_magnifierOn;
// Slot i: button rectangle i as it looked the first time flag position i was 'X' in this run.
extern std::array<BitmapHandle, kFlagCount>& g_hintBitmaps;
