/*
 * Implements BitBlt and StretchBlt through a single Blit routine under the desktop lock. Blit
 * checks the raster operation and the DCs, then tries two fast paths for same-size SRCCOPY: screen
 * into memory DC, and true-colour bitmap into true-colour bitmap. Otherwise it reads the source
 * rectangle into a colour array, optionally averages it to the destination size, and writes the
 * clipped destination area row by row. Columns and rows are mapped by nearest neighbour, and
 * pixels are converted between monochrome and colour through the DCs' text and background colours.
 * Destination coordinates are shifted by the target's origin and clipped to its clip rectangle.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "desktop/rect_math.h"
#include "gdi/dc_access.h"
#include "gdi/halftone.h"

namespace desktop::detail {

namespace {

constexpr win::COLORREF kWhite = 0xFFFFFF;

// These two operations ignore the source, so the source DC is never looked up for them.
bool UsesSource(win::DWORD rop) {
    return rop != win::BLACKNESS && rop != win::WHITENESS;
}

// Only these seven operations are supported. Blit calls Apply(rop, 0, 0) on entry and refuses any
// operation for which it returns empty.
std::optional<win::COLORREF> Apply(win::DWORD rop, win::COLORREF source, win::COLORREF dest) {
    switch (rop) {
        case win::SRCCOPY:
            return source;
        case win::SRCAND:
            return source & dest;
        case win::SRCPAINT:
            return source | dest;
        case win::SRCINVERT:
            // The mask keeps results within 24 bits, for example ~0x0000FF masked gives 0xFFFF00.
            return (source ^ dest) & kWhite;
        case win::NOTSRCCOPY:
            return ~source & kWhite;
        case win::BLACKNESS:
            return 0;
        case win::WHITENESS:
            return kWhite;
        default:
            return std::nullopt;
    }
}

// Colour to monochrome: the source DC's background colour becomes white (1), all else black (0).
// Monochrome to colour: black (0) becomes the destination's text colour, white (1) its background.
win::COLORREF Convert(win::COLORREF source, bool sourceMono, const Dc& sourceDc, bool destMono,
                      const Dc& destDc) {
    if (sourceMono && !destMono) return source == kWhite ? destDc.background : destDc.text;
    if (!sourceMono && destMono) return source == sourceDc.background ? kWhite : 0;
    return source;
}

// A same-size copy from a window or the screen into a memory DC, which never shares pixels with
// the source: straight from the windows' surfaces into the bitmap. False when it does not apply.
bool CopiedFromScreen(const State& state, const Dc& destDc, const DrawTarget& target, int x, int y,
                      int width, int height, const Dc& srcDc, int srcX, int srcY, int srcWidth,
                      int srcHeight, win::DWORD rop) {
    // Only a plain, non-empty, same-size copy into a memory DC qualifies.
    if (rop != win::SRCCOPY || destDc.type != Dc::Type::Memory || srcWidth != width ||
        srcHeight != height || width == 0 || height == 0) {
        return false;
    }
    const win::RECT area = Intersect(
        Offset({x, y, x + width, y + height}, target.originX, target.originY), target.clip);
    if (IsEmpty(area)) return false;
    // This maps destination bitmap coordinates back to source coordinates. For example, with x 10,
    // origin 5 and srcX 0, destination column 15 reads source column 0.
    const win::RECT from = Offset(area, srcX - x - target.originX, srcY - y - target.originY);
    return CopyScreenArea(state, srcDc, from, *target.bitmap, area.left, area.top);
}

bool IsTrueColour(const Bitmap& bitmap) {
    return bitmap.bitsPerPixel == 24 || bitmap.bitsPerPixel == 32;
}

// A same-size copy out of a true-colour bitmap into another true-colour one: row by row in the
// bitmaps' own formats, without going through colours. What lies outside the source reads black,
// as ReadArea reads it. False when it does not apply.
bool CopiedFromBitmap(const State& state, const DrawTarget& target, int x, int y, int width,
                      int height, const Dc& srcDc, int srcX, int srcY, int srcWidth, int srcHeight,
                      win::DWORD rop) {
    if (rop != win::SRCCOPY || srcDc.type != Dc::Type::Memory || srcWidth != width ||
        srcHeight != height) {
        return false;
    }
    const Bitmap* source = FindBitmap(state, srcDc.bitmap);
    Bitmap& dest = *target.bitmap;
    // Not used when the source and destination are the same bitmap, or when either is not 24 or 32
    // bits.
    if (!source || source == &dest || !IsTrueColour(*source) || !IsTrueColour(dest)) return false;
    const win::RECT area = Intersect(
        Offset({x, y, x + width, y + height}, target.originX, target.originY), target.clip);
    if (IsEmpty(area)) return false;
    // Destination bitmap coordinates + shift = source coordinates.
    const std::int64_t shiftX = std::int64_t{srcX} - x - target.originX;
    const std::int64_t shiftY = std::int64_t{srcY} - y - target.originY;
    // The destination columns whose source columns lie inside the source.
    const std::int64_t firstX = std::clamp<std::int64_t>(-shiftX, area.left, area.right);
    const std::int64_t endX = std::clamp<std::int64_t>(source->width - shiftX, firstX, area.right);
    const std::size_t destBytes = static_cast<std::size_t>(dest.bitsPerPixel / 8);
    const std::size_t sourceBytes = static_cast<std::size_t>(source->bitsPerPixel / 8);
    for (int row = area.top; row < area.bottom; ++row) {
        win::BYTE* to = dest.Row(row);
        const std::int64_t from = row + shiftY;
        // Destination rows whose source row falls outside the bitmap are filled entirely with
        // black.
        if (from < 0 || from >= source->height) {
            std::memset(to + area.left * destBytes, 0, Width(area) * destBytes);
            continue;
        }
        std::memset(to + area.left * destBytes, 0, (firstX - area.left) * destBytes);
        if (endX > firstX)
            CopyTrueColourRun(source->Row(static_cast<int>(from)) + (firstX + shiftX) * sourceBytes,
                              source->bitsPerPixel, to + firstX * destBytes, dest.bitsPerPixel,
                              static_cast<int>(endX - firstX));
        std::memset(to + endX * destBytes, 0, (area.right - endX) * destBytes);
    }
    return true;
}

// The source in the destination's format, averaged down or up to the destination size. A
// monochrome destination takes the nearer of black and white.
PixelArea Halftoned(PixelArea source, const Dc& sourceDc, bool destMono, const Dc& destDc,
                    int width, int height) {
    // Colours are converted before averaging, so the averaging is done in the destination's colour
    // space.
    for (win::COLORREF& pixel : source.pixels)
        pixel = Convert(pixel, source.monochrome, sourceDc, destMono, destDc);
    PixelArea out;
    out.width = width;
    out.height = height;
    out.monochrome = destMono;
    out.pixels = AreaAverage(source.pixels, source.width, source.height, width, height);
    if (destMono) {
        for (win::COLORREF& pixel : out.pixels) {
            int sum = win::GetRValue(pixel) + win::GetGValue(pixel) + win::GetBValue(pixel);
            // The threshold is a channel sum of 384 or more. For example, (128, 128, 128) becomes
            // white and (127, 128, 128) becomes black.
            pixel = sum >= 3 * 128 ? kWhite : 0;
        }
    }
    return out;
}

win::BOOL Blit(win::HDC dest, int x, int y, int width, int height, win::HDC src, int srcX, int srcY,
               int srcWidth, int srcHeight, win::DWORD rop) {
    auto lock = Lock();
    State& state = S();
    const Dc* destDc = FindDc(state, dest);
    // Unsupported raster operations and unknown destination DCs fail before anything is read.
    if (!destDc || !Apply(rop, 0, 0)) return win::FALSE;
    auto target = DrawTargetOf(state, *destDc);
    if (!target) return win::FALSE;
    // Negative sizes are refused, so there is no mirroring.
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return win::FALSE;
    const Dc* srcDc = nullptr;
    PixelArea source;
    if (UsesSource(rop)) {
        srcDc = FindDc(state, src);
        if (!srcDc) return win::FALSE;
        if (CopiedFromScreen(state, *destDc, *target, x, y, width, height, *srcDc, srcX, srcY,
                             srcWidth, srcHeight, rop) ||
            CopiedFromBitmap(state, *target, x, y, width, height, *srcDc, srcX, srcY, srcWidth,
                             srcHeight, rop)) {
            return win::TRUE;
        }
        source = ReadArea(state, *srcDc, {srcX, srcY, srcX + srcWidth, srcY + srcHeight});
        // An empty source read still succeeds when the destination itself is empty.
        if (source.pixels.empty()) return width == 0 || height == 0 ? win::TRUE : win::FALSE;
    }
    bool destMono = target->bitmap->Monochrome();
    // Halftoning runs only when the sizes differ and the destination is non-empty. After it, the
    // sizes match, so the mapping below copies column for column.
    if (srcDc && destDc->stretchMode == win::HALFTONE &&
        (srcWidth != width || srcHeight != height) && width > 0 && height > 0) {
        source = Halftoned(std::move(source), *srcDc, destMono, *destDc, width, height);
        srcWidth = width;
        srcHeight = height;
    }
    win::RECT area = Intersect(
        Offset({x, y, x + width, y + height}, target->originX, target->originY), target->clip);
    if (IsEmpty(area)) return win::TRUE;
    // Only SRCAND, SRCPAINT, SRCINVERT and NOTSRCCOPY need the existing destination pixels, and
    // NOTSRCCOPY ignores them in Apply.
    const bool readsDest = UsesSource(rop) && rop != win::SRCCOPY;
    const bool straightCopy = rop == win::SRCCOPY && srcWidth == width && srcHeight == height &&
                              source.monochrome == destMono;
    std::vector<win::COLORREF> row(static_cast<std::size_t>(Width(area)));
    std::vector<win::COLORREF> under(readsDest ? row.size() : 0);
    // Source columns of the destination columns, nearest neighbour.
    std::vector<int> columns(row.size());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        std::int64_t i = area.left + static_cast<std::int64_t>(k) - target->originX - x;
        // Each destination pixel centre maps to the source pixel holding it. For example, srcWidth
        // 4 and width 2 give columns 1 and 3, and equal sizes give column i for i.
        columns[k] = static_cast<int>((2 * i + 1) * srcWidth / (2 * std::int64_t{width}));
    }
    for (int by = area.top; by < area.bottom; ++by) {
        std::int64_t j = by - target->originY - y;
        int sj = static_cast<int>((2 * j + 1) * srcHeight / (2 * std::int64_t{height}));
        if (straightCopy) {
            // With equal sizes the columns are consecutive, so the whole row is written straight
            // from the source row starting at its first column.
            target->bitmap->SetRun(area.left, by, Width(area), &source.At(columns[0], sj));
            continue;
        }
        if (readsDest) target->bitmap->GetRun(area.left, by, Width(area), under.data());
        for (std::size_t k = 0; k < row.size(); ++k) {
            // Without a source DC the value stays 0, which BLACKNESS and WHITENESS ignore.
            win::COLORREF s = 0;
            if (srcDc)
                s = Convert(source.At(columns[k], sj), source.monochrome, *srcDc, destMono,
                            *destDc);
            // Apply cannot return empty here because the operation was checked on entry.
            row[k] = *Apply(rop, s, readsDest ? under[k] : 0);
        }
        target->bitmap->SetRun(area.left, by, Width(area), row.data());
    }
    return win::TRUE;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    // BitBlt passes the destination size as the source size, so it never scales or halftones.
    return desktop::detail::Blit(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}

// Nearest neighbour, or area averaging in the destination's HALFTONE mode; mirroring by negative
// sizes is not offered.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    return desktop::detail::Blit(dest, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                                 rop);
}

}  // namespace win
