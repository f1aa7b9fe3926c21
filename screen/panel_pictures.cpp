#include "screen/panel_pictures.h"

// These live for the whole process and are never destroyed: a destructor running at exit could
// come after the platform's own teardown. The system frees their bitmaps with the process.
Rect g_viewRect;
BitmapHandle& g_viewBitmap = *new BitmapHandle;
BitmapHandle& g_magnifierBitmap = *new BitmapHandle;
bool g_magnifierOn = false;
std::array<BitmapHandle, kFlagCount>& g_hintBitmaps = *new std::array<BitmapHandle, kFlagCount>;
