/*
 * Copies scan lines between a bitmap and a caller's packed DIB of the same size. Both copies clamp
 * the requested band to the DIB's height and find each stored row relative to the buffer's first
 * row. Each stored row is mapped to the bitmap's picture row through DibLayout::PictureRow.
 * True-colour rows go across directly when CopyTrueColourRun accepts them; other rows pass through
 * colours with ReadRun or WriteRun.
 */
#include "gdi/dib_transfer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace desktop::detail {

namespace {

int FirstRow(int start, int height) {
    return std::clamp(start, 0, height);
}
int EndRow(int start, int lines, int height) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + lines, 0, height));
}

}  // namespace

int CopyDibToBitmap(const DibLayout& layout, const win::BYTE* bits, int start, int lines,
                    Bitmap& bitmap) {
    int first = FirstRow(start, layout.height);
    int end = EndRow(start, lines, layout.height);
    std::vector<win::COLORREF> colors(static_cast<std::size_t>(layout.width));
    for (int stored = first; stored < end; ++stored) {
        // The buffer's first row is stored row start, so rows are offset from start, not from the
        // clamped first row.
        const win::BYTE* row = bits + (stored - start) * layout.stride;
        if (CopyTrueColourRun(row, layout.bitsPerPixel, bitmap.Row(layout.PictureRow(stored)),
                              bitmap.bitsPerPixel, layout.width)) {
            continue;
        }
        ReadRun(row, layout.bitsPerPixel, 0, layout.width, layout.palette, colors.data());
        bitmap.SetRun(0, layout.PictureRow(stored), layout.width, colors.data());
    }
    // A band that clamps to nothing returns 0.
    return std::max(0, end - first);
}

int CopyBitmapToDib(const Bitmap& bitmap, const DibLayout& layout, int start, int lines,
                    win::BYTE* bits) {
    int first = FirstRow(start, layout.height);
    int end = EndRow(start, lines, layout.height);
    std::vector<win::COLORREF> colors(static_cast<std::size_t>(layout.width));
    for (int stored = first; stored < end; ++stored) {
        win::BYTE* row = bits + (stored - start) * layout.stride;
        if (CopyTrueColourRun(bitmap.Row(layout.PictureRow(stored)), bitmap.bitsPerPixel, row,
                              layout.bitsPerPixel, layout.width)) {
            const auto used = static_cast<std::size_t>(layout.width) * (layout.bitsPerPixel / 8);
            // On the direct path, only the stride padding after the pixels needs clearing.
            std::memset(row + used, 0, static_cast<std::size_t>(layout.stride) - used);
            continue;
        }
        // The whole row is cleared first so padding, and any bits WriteRun leaves alone, read as
        // zero.
        std::memset(row, 0, static_cast<std::size_t>(layout.stride));
        bitmap.GetRun(0, layout.PictureRow(stored), layout.width, colors.data());
        WriteRun(row, layout.bitsPerPixel, 0, layout.width, colors.data(), layout.palette);
    }
    return std::max(0, end - first);
}

}  // namespace desktop::detail
