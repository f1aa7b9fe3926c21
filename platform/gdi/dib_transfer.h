// Copies between a bitmap and a caller's packed DIB rows.
#pragma once

#include "gdi/bitmap.h"
#include "gdi/dib_layout.h"

namespace desktop::detail {

// Stored rows start .. start + lines - 1 of the DIB, the first of them at bits. Both return the
// number of rows copied; the bitmap and the DIB have the same size.
int CopyDibToBitmap(const DibLayout& layout, const win::BYTE* bits, int start, int lines,
                    Bitmap& bitmap);
// Padding bytes are written as zeros; palette formats take the nearest entry of layout.palette.
int CopyBitmapToDib(const Bitmap& bitmap, const DibLayout& layout, int start, int lines,
                    win::BYTE* bits);

}  // namespace desktop::detail
