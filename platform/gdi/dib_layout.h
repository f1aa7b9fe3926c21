// The layout of a caller's packed DIB: header, palette, rows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "win/gdi.h"

namespace desktop::detail {

struct DibLayout {
    int width = 0;
    int height = 0;  // always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    std::int64_t stride = 0;
    std::vector<win::RGBQUAD> palette;

    // Stored row r (0 = first in memory) holds picture row (top-down) y.
    int PictureRow(int storedRow) const { return topDown ? storedRow : height - 1 - storedRow; }
};

// Nullopt for a header the desktop cannot transfer: too short, compressed, an unsupported bit
// count, or an empty or huge size.
std::optional<DibLayout> LayoutOf(const win::BITMAPINFOHEADER& header);
// The palette that follows the header (biClrUsed entries, or all 2^bits when 0).
std::vector<win::RGBQUAD> PaletteOf(const win::BITMAPINFO& info);
int PaletteEntries(const win::BITMAPINFOHEADER& header);
win::RGBQUAD* PaletteSlots(win::BITMAPINFO& info);

}  // namespace desktop::detail
