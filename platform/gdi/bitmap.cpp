/*
 * Builds Bitmap objects with zero-filled pixel storage for device bitmaps and DIB sections, after
 * checking the pixel format and a size limit.
 */
#include "gdi/bitmap.h"

namespace desktop::detail {

namespace {

std::unique_ptr<Bitmap> NewBitmap(int width, int height, int bitsPerPixel, bool dibSection,
                                  bool topDown, std::vector<win::RGBQUAD> palette) {
    if (width <= 0 || height <= 0 || !IsSupportedBitCount(bitsPerPixel)) return nullptr;
    // The stride is held in 64 bits so that stride times height cannot overflow before it is
    // compared with kMaxPixelBytes.
    std::int64_t stride =
        dibSection ? DibStride(width, bitsPerPixel) : DdbStride(width, bitsPerPixel);
    if (stride * height > kMaxPixelBytes) return nullptr;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPerPixel = bitsPerPixel;
    bitmap->stride = static_cast<int>(stride);
    bitmap->dibSection = dibSection;
    bitmap->topDown = topDown;
    bitmap->palette = std::move(palette);
    bitmap->bits.assign(static_cast<std::size_t>(stride * height), 0);
    return bitmap;
}

}  // namespace

std::vector<win::RGBQUAD> MonochromePalette() {
    return {win::RGBQUAD{0, 0, 0, 0}, win::RGBQUAD{0xFF, 0xFF, 0xFF, 0}};
}

std::unique_ptr<Bitmap> NewDeviceBitmap(int width, int height, int bitsPerPixel) {
    // Device bitmaps accept only 1, 24 or 32 bits per pixel.
    if (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    // Device bitmaps are always top-down, and only the 1-bit format carries a palette.
    return NewBitmap(width, height, bitsPerPixel, false, true,
                     bitsPerPixel == 1 ? MonochromePalette() : std::vector<win::RGBQUAD>{});
}

std::unique_ptr<Bitmap> NewDibSection(int width, int height, int bitsPerPixel, bool topDown,
                                      std::vector<win::RGBQUAD> palette) {
    // The palette is padded with black or cut to exactly 2^bits entries, for example 16 entries
    // for 4 bits per pixel. True-colour formats keep none.
    if (bitsPerPixel <= 8)
        palette.resize(std::size_t{1} << bitsPerPixel, win::RGBQUAD{0, 0, 0, 0});
    else
        palette.clear();
    return NewBitmap(width, height, bitsPerPixel, true, topDown, std::move(palette));
}

}  // namespace desktop::detail
