/*
 * Combines a second image into this one pixel by pixel, using one of the MixOperation rules. Mix
 * walks the overlap of the two images, with the second shifted by the offsets, and skips pixels
 * outside either selection. For each remaining pair it writes back what MixPixel returns; the
 * helpers above MixPixel each turn two colours into one. The transparent colour is read once
 * before the loop, progress_ and escape_ are handled once per row, and alpha is created and
 * written only when mixAlpha is set and the second image has alpha.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "toolkit/dib_image.h"

namespace {

// Applies one byte rule to all four bytes of two colours.
template <typename Rule>
win::RGBQUAD PerByte(win::RGBQUAD a, win::RGBQUAD b, Rule rule) {
    return {static_cast<win::BYTE>(rule(a.rgbBlue, b.rgbBlue)),
            static_cast<win::BYTE>(rule(a.rgbGreen, b.rgbGreen)),
            static_cast<win::BYTE>(rule(a.rgbRed, b.rgbRed)),
            static_cast<win::BYTE>(rule(a.rgbReserved, b.rgbReserved))};
}

// Channels that differ by at most tolerance become 0 instead of being XORed; the reserved byte is
// always XORed.
win::RGBQUAD XorWithTolerance(win::RGBQUAD a, win::RGBQUAD b, int tolerance) {
    auto channel = [tolerance](int x, int y) { return std::abs(x - y) > tolerance ? x ^ y : 0; };
    return {static_cast<win::BYTE>(channel(a.rgbBlue, b.rgbBlue)),
            static_cast<win::BYTE>(channel(a.rgbGreen, b.rgbGreen)),
            static_cast<win::BYTE>(channel(a.rgbRed, b.rgbRed)),
            static_cast<win::BYTE>(a.rgbReserved ^ b.rgbReserved)};
}

// A pixel equal to the transparent colour takes c2. Otherwise d is the mean channel distance from
// that colour, and from 17 up c1 is kept. Below 17, c1 weighs d/16: d = 8 gives half of each, so
// 200 and 100 blend to 150.
win::RGBQUAD SrcBlend(win::RGBQUAD c1, win::RGBQUAD c2, win::RGBQUAD trans) {
    if (SameQuad(c1, trans)) return c2;
    const int d = (std::abs(c1.rgbBlue - trans.rgbBlue) + std::abs(c1.rgbGreen - trans.rgbGreen) +
                   std::abs(c1.rgbRed - trans.rgbRed)) /
                  3;
    if (d >= 17) return c1;
    return PerByte(c1, c2, [d](int x, int y) {
        const double blended = x * d / 16.0 + y * (16 - d) / 16.0;
        return std::clamp(static_cast<int>(blended), 0, 255);
    });
}

// a is the second image's opacity: 0 keeps c1, 255 takes c2, and between them each channel is (x ×
// (255 − a) + y × a) >> 8, so x = 0, y = 255, a = 128 gives 127. The reserved byte becomes c1's
// own scaled by a.
win::RGBQUAD Screen(win::RGBQUAD c1, win::RGBQUAD c2, int a) {
    win::RGBQUAD result = c1;
    if (a == 255) result = c2;
    if (a != 0 && a != 255) {
        result = PerByte(c1, c2, [a](int x, int y) { return (x * (255 - a) + y * a) >> 8; });
    }
    result.rgbReserved = static_cast<win::BYTE>(((c1.rgbReserved + 1) * a) >> 8);
    return result;
}

// Bytes of the common part, on the unsigned values: a negative difference counts as very large.
win::DWORD CommonExtent(int own, int other, int offset) {
    // With own 100 and other 50, offset 10 gives 40. Offset 60 gives −10, which reads as about
    // four billion, so 100 is used and Mix's range test skips the columns beyond the second image.
    const auto difference = static_cast<win::DWORD>(static_cast<std::int64_t>(other) - offset);
    return std::min(static_cast<win::DWORD>(own), difference);
}

}  // namespace

win::RGBQUAD DibImage::MixPixel(int operation, win::RGBQUAD c1, win::RGBQUAD c2, win::RGBQUAD trans,
                                const DibImage& second, int x2, int y2, int tolerance) const {
    switch (operation) {
        case OpAdd:
            return PerByte(c1, c2, [](int x, int y) { return std::min(x + y, 255); });
        case OpAnd:
            return PerByte(c1, c2, [](int x, int y) { return x & y; });
        case OpXor:
            return XorWithTolerance(c1, c2, tolerance);
        case OpOr:
            return PerByte(c1, c2, [](int x, int y) { return x | y; });
        case OpMask:
            return c2.rgbBlue == 0 && c2.rgbGreen == 0 && c2.rgbRed == 0 ? trans : c1;
        case OpSrcCopy:
            return SameQuad(c1, trans) ? c2 : c1;
        case OpDstCopy:
            return SameQuad(c2, trans) ? c1 : c2;
        case OpSub:
            return PerByte(c1, c2, [](int x, int y) { return std::max(x - y, 0); });
        case OpSrcBlend:
            return SrcBlend(c1, c2, trans);
        // Only OpScreen reaches here from Mix. A transparent pixel of the second image has opacity
        // 0; otherwise its alpha is scaled by alphaMax_, so 255 and 200 give (256 × 200) >> 8 =
        // 200.
        default: {
            int a = 255;
            if (second.IsTransparent(x2, y2)) {
                a = 0;
            } else if (second.AlphaIsValid()) {
                a = ((second.alphaMax_ + 1) * second.AlphaGet(x2, y2)) >> 8;
            }
            return Screen(c1, c2, a);
        }
    }
}

void DibImage::Mix(const DibImage& second, int operation, int xOffset, int yOffset, bool mixAlpha,
                   int tolerance) {
    // An unknown operation leaves the image exactly as it was.
    if (operation < OpAdd || operation > OpScreen) return;
    const win::DWORD width = CommonExtent(GetWidth(), second.GetWidth(), xOffset);
    const win::DWORD height = CommonExtent(GetHeight(), second.GetHeight(), yOffset);
    const bool alphaMixed = mixAlpha && second.AlphaIsValid();
    // Created before the loop so that SetPixelColorQuad has a plane to write; a ghost gets none,
    // and its alpha writes do nothing.
    if (alphaMixed) AlphaCreate();
    const win::RGBQUAD trans = GetTransColor();

    for (win::DWORD y = 0; y < height; ++y) {
        // Percentage of this image's rows passed. A non-zero escape_ stops at the next row and
        // leaves the earlier rows mixed.
        progress_ = static_cast<int>(y * 100 / static_cast<win::DWORD>(GetHeight()));
        if (escape_) break;
        const std::int64_t y2 = static_cast<std::int64_t>(y) + yOffset;
        // With a negative yOffset the first rows fall before the second image and are skipped; the
        // column test below does the same for xOffset.
        if (y2 < 0 || y2 >= second.GetHeight()) continue;
        for (win::DWORD x = 0; x < width; ++x) {
            const std::int64_t x2 = static_cast<std::int64_t>(x) + xOffset;
            if (x2 < 0 || x2 >= second.GetWidth()) continue;
            const int sx = static_cast<int>(x2);
            const int sy = static_cast<int>(y2);
            const int dx = static_cast<int>(x);
            const int dy = static_cast<int>(y);
            if (!SelectionIsInside(dx, dy) || !second.SelectionIsInside(sx, sy)) continue;
            const win::RGBQUAD c1 = GetPixelColor(dx, dy, true);
            const win::RGBQUAD c2 = second.GetPixelColor(sx, sy, true);
            SetPixelColorQuad(dx, dy, MixPixel(operation, c1, c2, trans, second, sx, sy, tolerance),
                              alphaMixed);
        }
    }
}
