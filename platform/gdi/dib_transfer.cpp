#include "gdi/dib_transfer.h"

#include <algorithm>
#include <cstring>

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
    for (int stored = first; stored < end; ++stored) {
        const win::BYTE* row = bits + (stored - start) * layout.stride;
        int y = layout.PictureRow(stored);
        for (int x = 0; x < layout.width; ++x)
            bitmap.Set(x, y, ReadColor(row, layout.bitsPerPixel, x, layout.palette));
    }
    return std::max(0, end - first);
}

int CopyBitmapToDib(const Bitmap& bitmap, const DibLayout& layout, int start, int lines,
                    win::BYTE* bits) {
    int first = FirstRow(start, layout.height);
    int end = EndRow(start, lines, layout.height);
    for (int stored = first; stored < end; ++stored) {
        win::BYTE* row = bits + (stored - start) * layout.stride;
        std::memset(row, 0, static_cast<std::size_t>(layout.stride));
        int y = layout.PictureRow(stored);
        for (int x = 0; x < layout.width; ++x)
            WriteColor(row, layout.bitsPerPixel, x, bitmap.Get(x, y), layout.palette);
    }
    return std::max(0, end - first);
}

}  // namespace desktop::detail
