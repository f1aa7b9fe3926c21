/*
 * Checks sim's image helpers against plain reference code. CopyRegion must equal a pixel-by-pixel
 * copy for regions and placements that cross each edge of source and destination, and ResetImage
 * must take a new size and colour whatever the image held.
 */
#include <gtest/gtest.h>

#include "sim/image.h"

namespace sim {
namespace {

// Numbers every pixel, so that any pixel put in the wrong place shows.
Image Numbered(int width, int height, win::COLORREF first) {
    Image image = MakeImage(width, height, 0);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = first + static_cast<win::COLORREF>(i);
    return image;
}

// A region copy pixel by pixel: what lies outside the source is skipped, what lands outside the
// destination is dropped.
Image CopiedPixelByPixel(Image dest, int x, int y, const Image& source, const Box& region) {
    // Region bounds are inclusive: {1, 1, 3, 2} copies three columns by two rows.
    for (int sy = region.top; sy <= region.bottom; ++sy) {
        for (int sx = region.left; sx <= region.right; ++sx) {
            if (Bounds(source).Contains(sx, sy))
                SetPixel(dest, x + sx - region.left, y + sy - region.top, PixelAt(source, sx, sy));
        }
    }
    return dest;
}

TEST(ImageTest, RegionCopiesAreClippedToSourceAndDestinationOnEverySide) {
    const Image source = Numbered(5, 4, 0x100);
    const Image dest = Numbered(7, 6, 0x800);
    // The regions are the whole source, one larger on all sides, one inside, one overhanging its
    // bottom right, one wholly outside, and {2, 2, 1, 1}, whose bounds cross so that the reference
    // copies nothing.
    const Box regions[] = {Bounds(source), {-2, -1, 6, 5},   {1, 1, 3, 2},
                           {4, 3, 9, 9},   {-9, -9, -1, -1}, {2, 2, 1, 1}};
    for (const Box& region : regions) {
        for (int y = -7; y <= 7; ++y) {
            for (int x = -8; x <= 8; ++x) {
                Image copied = dest;
                CopyRegion(copied, x, y, source, region);
                EXPECT_EQ(copied.pixels, CopiedPixelByPixel(dest, x, y, source, region).pixels)
                    << "region " << region.left << "," << region.top << " to " << region.right
                    << "," << region.bottom << " placed at " << x << "," << y;
            }
        }
    }
}

TEST(ImageTest, ResetImageTakesTheNewSizeAndColourWhateverItHeldBefore) {
    Image image = Numbered(9, 9, 1);
    ResetImage(image, 3, 2, 0x123456);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, std::vector<win::COLORREF>(6, 0x123456));
    // A negative width gives width 0 and no pixels.
    ResetImage(image, -1, 4, 0);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
}  // namespace sim
