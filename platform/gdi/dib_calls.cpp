/*
 * Implements the calls that move pixels between a bitmap or DC and a caller's packed DIB. Each
 * validates the DC, the bitmap and the BITMAPINFO, then has LayoutOf turn the header into a
 * DibLayout. It clips the requested scan lines to the DIB's height and hands rows to the
 * dib_transfer copies, or, for SetDIBitsToDevice, copies runs itself into a DC's draw target. Only
 * DIB_RGB_COLORS is accepted. GetDIBits and SetDIBits require the DIB to have exactly the bitmap's
 * width and height.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gdi/dc_access.h"
#include "gdi/dib_transfer.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

// The palette GetDIBits writes for a palette format: the bitmap's own when it fits, black and
// white for one bit; other conversions to palette formats are not offered.
std::optional<std::vector<win::RGBQUAD>> OutputPalette(const Bitmap& bitmap, int bitsPerPixel,
                                                       int entries) {
    std::vector<win::RGBQUAD> palette;
    // The bitmap's own palette serves for any palette output with at least as many entries, so a
    // 16-entry palette can fill an 8-bit output's 256 slots.
    if (bitmap.bitsPerPixel <= 8 && bitmap.palette.size() <= static_cast<std::size_t>(entries))
        palette = bitmap.palette;
    else if (bitsPerPixel == 1)
        palette = MonochromePalette();
    else
        return std::nullopt;
    // Slots beyond the source palette are filled with zeros, which is black: 16 entries into 256
    // leaves 240 black ones.
    palette.resize(static_cast<std::size_t>(entries), win::RGBQUAD{0, 0, 0, 0});
    return palette;
}

// Fills the header with the bitmap's own format as an uncompressed bottom-up DIB, with biSizeImage
// the padded stride times the height. biSize is left as the caller set it.
void DescribeBitmap(const Bitmap& bitmap, win::BITMAPINFOHEADER& header) {
    header.biWidth = bitmap.width;
    header.biHeight = bitmap.height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<win::WORD>(bitmap.bitsPerPixel);
    header.biCompression = win::BI_RGB;
    header.biSizeImage =
        static_cast<win::DWORD>(DibStride(bitmap.width, bitmap.bitsPerPixel) * bitmap.height);
    header.biClrUsed = 0;
    header.biClrImportant = 0;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
              UINT usage) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Bitmap* source = FindBitmap(state, bitmap);
    // Any missing or unknown argument, or a usage other than DIB_RGB_COLORS, fails with 0.
    if (!FindDc(state, dc) || !source || !info || usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    // A zero bit count asks only for the bitmap's description, so nothing is copied and the header
    // comes back filled in.
    if (header.biBitCount == 0) {
        DescribeBitmap(*source, header);
        return source->height;
    }
    auto layout = LayoutOf(header);
    // The DIB must match the bitmap's size exactly, because the row copies rely on that.
    if (!layout || layout->width != source->width || layout->height != source->height) return 0;
    if (layout->bitsPerPixel <= 8) {
        int entries = PaletteEntries(header);
        auto palette = OutputPalette(*source, layout->bitsPerPixel, entries);
        if (!palette) return 0;
        // The chosen palette is written after the header for the caller and kept in the layout,
        // where the copy finds the nearest entry for each colour.
        std::copy(palette->begin(), palette->end(), PaletteSlots(*info));
        layout->palette = std::move(*palette);
    }
    // Without a buffer, only the needed image size is reported.
    if (!bits) {
        header.biSizeImage = static_cast<DWORD>(layout->stride * layout->height);
        return source->height;
    }
    if (start >= static_cast<UINT>(layout->height)) return 0;
    // Lines past the end are dropped: with height 100, start 90 and 20 lines, 10 are copied.
    lines = std::min(lines, static_cast<UINT>(layout->height) - start);
    return CopyBitmapToDib(*source, *layout, static_cast<int>(start), static_cast<int>(lines),
                           static_cast<BYTE*>(bits));
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    Bitmap* target = FindBitmap(state, bitmap);
    // Unlike GetDIBits, a null DC is accepted; a non-null one must exist.
    if ((dc && !FindDc(state, dc)) || !target || !info || !bits || usage != DIB_RGB_COLORS)
        return 0;
    auto layout = LayoutOf(info->bmiHeader);
    if (!layout || layout->width != target->width || layout->height != target->height) return 0;
    if (start >= static_cast<UINT>(layout->height)) return 0;
    // The caller's palette follows the header and turns palette indices into colours.
    layout->palette = PaletteOf(*info);
    lines = std::min(lines, static_cast<UINT>(layout->height) - start);
    return CopyDibToBitmap(*layout, static_cast<const BYTE*>(bits), static_cast<int>(start),
                           static_cast<int>(lines), *target);
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int srcX, int srcY,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Dc* target = FindDc(state, dc);
    if (!target || !bits || !info || usage != DIB_RGB_COLORS) return 0;
    auto layout = LayoutOf(info->bmiHeader);
    // The DIB may differ in size from the target; only the starting scan line must fall inside it.
    if (!layout || startScan >= static_cast<UINT>(layout->height)) return 0;
    auto surface = DrawTargetOf(state, *target);
    if (!surface) return 0;
    layout->palette = PaletteOf(*info);
    lines = std::min(lines, static_cast<UINT>(layout->height) - startScan);
    const auto* base = static_cast<const BYTE*>(bits);
    // The copied rectangle is cut to the DIB's own width and height.
    int w = static_cast<int>(std::min<DWORD>(width, static_cast<DWORD>(layout->width)));
    int h = static_cast<int>(std::min<DWORD>(height, static_cast<DWORD>(layout->height)));
    // Columns i of the copy whose source column srcX + i lies in the DIB and whose target
    // column lies in the clip, as one run per row.
    const std::int64_t toBitmapX = std::int64_t{x} + surface->originX;
    // For example, x = -5 with origin 0, clip left 0 and srcX = 0 gives first = 5, so the five
    // columns left of the bitmap are skipped. The 64-bit sums keep extreme coordinates from
    // overflowing.
    const auto first = static_cast<int>(
        std::max<std::int64_t>({0, -std::int64_t{srcX}, surface->clip.left - toBitmapX}));
    const auto end = static_cast<int>(std::min<std::int64_t>(
        {w, std::int64_t{layout->width} - srcX, surface->clip.right - toBitmapX}));
    // No column of the DIB falls in the clip, yet the call still reports its scan lines as done.
    if (first >= end) return static_cast<int>(lines);
    std::vector<COLORREF> run(static_cast<std::size_t>(end - first));
    for (int j = 0; j < h; ++j) {
        // srcY names the bottom row of a bottom-up source, the top row of a top-down one.
        std::int64_t stored =
            layout->topDown ? std::int64_t{srcY} + j : std::int64_t{srcY} + (h - 1 - j);
        // Rows outside the scan lines the buffer holds are skipped. For a bottom-up source with
        // srcY 10 and h 3, destination rows 0, 1 and 2 take stored rows 12, 11 and 10.
        if (stored < startScan || stored >= std::int64_t{startScan} + lines) continue;
        const std::int64_t targetY = std::int64_t{y} + j + surface->originY;
        if (targetY < surface->clip.top || targetY >= surface->clip.bottom) continue;
        // The buffer's first row is scan line startScan, so the offset counts from there.
        const BYTE* row = base + (stored - startScan) * layout->stride;
        Bitmap& bitmap = *surface->bitmap;
        // True-colour rows copy straight across; others go through colours.
        if (CopyTrueColourRun(row + (std::int64_t{srcX} + first) * (layout->bitsPerPixel / 8),
                              layout->bitsPerPixel,
                              bitmap.Row(static_cast<int>(targetY)) +
                                  (toBitmapX + first) * (bitmap.bitsPerPixel / 8),
                              bitmap.bitsPerPixel, end - first)) {
            continue;
        }
        // Other formats are decoded to colours through the DIB's palette and written as one run.
        ReadRun(row, layout->bitsPerPixel, srcX + first, end - first, layout->palette, run.data());
        bitmap.SetRun(static_cast<int>(toBitmapX + first), static_cast<int>(targetY), end - first,
                      run.data());
    }
    // The count is the number of scan lines given, not the rows that landed in the clip.
    return static_cast<int>(lines);
}

}  // namespace win
