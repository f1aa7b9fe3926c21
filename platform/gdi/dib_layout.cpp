/*
 * Turns a caller's DIB header into a DibLayout and finds the palette that follows the header.
 */
#include "gdi/dib_layout.h"

#include <cstdlib>

#include "gdi/pixel_format.h"

namespace desktop::detail {

std::optional<DibLayout> LayoutOf(const win::BITMAPINFOHEADER& header) {
    if (header.biSize < sizeof(win::BITMAPINFOHEADER) || header.biCompression != win::BI_RGB)
        return std::nullopt;
    // INT32_MIN is refused because its absolute value does not fit in an int height.
    if (!IsSupportedBitCount(header.biBitCount) || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biHeight == INT32_MIN)
        return std::nullopt;
    DibLayout layout;
    layout.width = header.biWidth;
    layout.height = std::abs(header.biHeight);
    layout.topDown = header.biHeight < 0;
    layout.bitsPerPixel = header.biBitCount;
    layout.stride = DibStride(layout.width, layout.bitsPerPixel);
    // Pixel data larger than kMaxPixelBytes is refused.
    if (layout.stride * layout.height > kMaxPixelBytes) return std::nullopt;
    return layout;
}

int PaletteEntries(const win::BITMAPINFOHEADER& header) {
    if (header.biBitCount > 8) return 0;
    int full = 1 << header.biBitCount;
    // A count of 0, or more than the bit depth allows, means the full palette: 4 bits with
    // biClrUsed 20 gives 16.
    if (header.biClrUsed == 0 || header.biClrUsed > static_cast<win::DWORD>(full)) return full;
    return static_cast<int>(header.biClrUsed);
}

win::RGBQUAD* PaletteSlots(win::BITMAPINFO& info) {
    // The palette starts biSize bytes in, so headers longer than BITMAPINFOHEADER are stepped
    // over.
    return reinterpret_cast<win::RGBQUAD*>(reinterpret_cast<win::BYTE*>(&info) +
                                           info.bmiHeader.biSize);
}

std::vector<win::RGBQUAD> PaletteOf(const win::BITMAPINFO& info) {
    int entries = PaletteEntries(info.bmiHeader);
    const auto* first = reinterpret_cast<const win::RGBQUAD*>(
        reinterpret_cast<const win::BYTE*>(&info) + info.bmiHeader.biSize);
    return std::vector<win::RGBQUAD>(first, first + entries);
}

}  // namespace desktop::detail
