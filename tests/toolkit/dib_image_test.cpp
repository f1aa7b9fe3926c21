/*
 * Tests DibImage, a wrapper around a device-independent bitmap, covering creation, row padding,
 * bottom-up row order, blue-green-red pixel bytes, packed palette indices, the cached
 * nearest-palette search, non-owning ghost images, and alpha and selection helpers. Several tests
 * reach the raw bytes through GetBits(0) and step back over the palette and the 40-byte header.
 * They therefore rely on the header, the palette and the rows lying next to each other in one
 * block.
 */
#include "toolkit/dib_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// One creation case: the requested size and bit count, then the expected stored bit depth, the
// bytes per padded row and the number of palette entries.
struct CreateCase {
    int width, height;
    win::DWORD bitCount;
    int bpp;
    win::DWORD effWidth, colours;
};

class DibCreate : public testing::TestWithParam<CreateCase> {};

TEST_P(DibCreate, RoundsBitCountAndPadsRows) {
    const CreateCase c = GetParam();
    DibImage image;
    ASSERT_NE(image.Create(c.width, c.height, c.bitCount, 0), nullptr);
    EXPECT_EQ(image.GetEffWidth(), c.effWidth);
    EXPECT_EQ(image.GetPaletteSize(), c.colours * 4);
    EXPECT_EQ(image.IsIndexed(), c.colours != 0);
    // The total size is a 40-byte header, 4 bytes per palette entry and the padded rows; for {5,
    // 2, 24} that is 40 + 0 + 16 * 2 = 72.
    EXPECT_EQ(image.GetSize(), 40 + c.colours * 4 + c.effWidth * c.height);
    // The header is found by stepping back from the first row over the palette and the 40 header
    // bytes.
    const auto* header = static_cast<const win::BITMAPINFOHEADER*>(
        static_cast<const void*>(image.GetBits(0) - image.GetPaletteSize() - 40));
    EXPECT_EQ(header->biBitCount, c.bpp);
    EXPECT_EQ(header->biSizeImage, c.effWidth * c.height);
    // With no DPI set, 3780 pixels per metre is written, which is 96 / 0.0254 rounded.
    EXPECT_EQ(header->biXPelsPerMeter, 3780);
    EXPECT_EQ(header->biClrUsed, c.colours);
}

// Bit counts round up to 1, 4, 8 or 24, with 0 becoming 1 and 16 or 32 becoming 24, and rows pad
// to 4 bytes. For example, 9 pixels at 4 bits are 36 bits, that is 5 bytes, padded to 8, with 16
// colours; 3 pixels at 24 bits are 9 bytes, padded to 12.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DibCreate,
    testing::Values(CreateCase{1, 1, 24, 24, 4, 0}, CreateCase{5, 2, 24, 24, 16, 0},
                    CreateCase{13, 3, 1, 1, 4, 2}, CreateCase{3, 1, 32, 24, 12, 0},
                    CreateCase{3, 1, 16, 24, 12, 0}, CreateCase{9, 1, 2, 4, 8, 16},
                    CreateCase{33, 1, 0, 1, 8, 2}, CreateCase{5, 1, 7, 8, 8, 256}));

// Sizes of zero or below, or above 16384 on either side, are refused. A refused Create also drops
// the image that was there before.
TEST(DibImage, CreateRefusesBadSizesAndLeavesNoImage) {
    const std::pair<int, int> sizes[] = {{0, 5},       {5, 0},     {-1, 5},    {5, -3},
                                         {INT_MIN, 1}, {16385, 1}, {1, 16385}, {INT_MAX, INT_MAX}};
    for (auto [width, height] : sizes) {
        DibImage image;
        ASSERT_NE(image.Create(4, 4, 24, 0), nullptr);
        EXPECT_EQ(image.Create(width, height, 24, 0), nullptr) << width << "x" << height;
        EXPECT_EQ(image.GetBits(0), nullptr);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_FALSE(image.IsInside(0, 0));
    }
    DibImage image;
    image.Create(0, 5, 24, 0);
    EXPECT_STREQ(image.GetLastError(),
                 "DibImage::Create : width and height must be greater than zero");
    image.Create(16385, 2, 24, 0);
    // A size too large is reported as an allocation failure, not as a bad argument.
    EXPECT_STREQ(image.GetLastError(), "DibImage::Create can't allocate memory");
    // 16384 is the largest width accepted.
    EXPECT_NE(image.Create(16384, 1, 24, 0), nullptr);
}

TEST(DibImage, CreateClearsRowsAndPadding) {
    DibImage image;
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    // Fills the old rows with 0xAB so that leftover bytes would show if the next Create did not
    // clear them.
    std::memset(image.GetBits(0), 0xAB, image.GetEffWidth() * 3);
    ASSERT_NE(image.Create(7, 3, 8, 0), nullptr);
    // Checks from the first palette entry through the last padded row byte: 256 entries, then 3
    // rows of 8 bytes for 7 pixels at 8 bits.
    const win::BYTE* start = image.GetBits(0) - image.GetPaletteSize();
    const std::size_t length = image.GetPaletteSize() + image.GetEffWidth() * 3;
    for (std::size_t i = 0; i < length; ++i)
        ASSERT_EQ(start[i], 0) << "byte " << i;
}

TEST(DibImage, RowsCountFromTheBottom) {
    DibImage image;
    ASSERT_NE(image.Create(2, 3, 24, 0), nullptr);
    for (int y = 0; y < 3; ++y)
        image.SetPixelColor(0, y, win::RGB(10 * (y + 1), 0, 0));
    EXPECT_EQ(image.GetBits(0)[2], 10);  // stored row 0 is y = 0, the bottom of the picture
    EXPECT_EQ(image.GetBits(2)[2], 30);
    // A row index equal to the height gives no row.
    EXPECT_EQ(image.GetBits(3), nullptr);
    // TopDownRow counts from the top, so its row 0 is stored row height - 1, and rows out of range
    // give null.
    EXPECT_EQ(TopDownRow(image, 0), image.GetBits(2));
    EXPECT_EQ(TopDownRow(image, 2)[2], 10);
    EXPECT_EQ(TopDownRow(image, 3), nullptr);
    EXPECT_EQ(TopDownRow(image, -1), nullptr);
}

TEST(DibImage, PixelColoursUseBlueGreenRedBytes) {
    DibImage image;
    ASSERT_NE(image.Create(3, 2, 24, 0), nullptr);
    // 0x000000FF has red in its low byte, and it is stored as the bytes blue, green, red.
    image.SetPixelColor(1, 1, 0x000000FF);
    // Row 1, pixel 1, begins 3 bytes in because each pixel takes 3 bytes.
    const win::BYTE* p = image.GetBits(1) + 3;
    EXPECT_EQ(p[0], 0x00);
    EXPECT_EQ(p[1], 0x00);
    EXPECT_EQ(p[2], 0xFF);
    const win::RGBQUAD red = image.GetPixelColor(1, 1, false);
    EXPECT_EQ(red.rgbRed, 0xFF);
    EXPECT_EQ(red.rgbBlue, 0);

    image.SetPixelColor(0, 0, win::RGB(1, 2, 3));
    // Reading at x = width gives the colour of pixel (0, 0), set just above, not an error value.
    const win::RGBQUAD outside = image.GetPixelColor(3, 0, true);  // x = width
    EXPECT_EQ(outside.rgbRed, 1);
    EXPECT_EQ(outside.rgbGreen, 2);
    EXPECT_EQ(outside.rgbBlue, 3);
    image.SetPixelColor(-1, 0, 0xFFFFFF);  // outside: ignored
    // y = 2 equals the height, so this write is out of range as well.
    image.SetPixelColor(0, 2, 0xFFFFFF);
    EXPECT_EQ(image.GetPixelColor(0, 0, false).rgbRed, 1);
}

TEST(DibImage, PaletteIndicesKeepNeighbouringBits) {
    // For 1, 4 and 8 bits, each write of x * 7 keeps only the low bits that fit and leaves
    // neighbouring pixels and row 0 untouched. For example, x = 3 stores 21, which is read back as
    // 1 at 1 bit, 5 at 4 bits and 21 at 8 bits.
    for (win::DWORD bits : {1u, 4u, 8u}) {
        DibImage image;
        ASSERT_NE(image.Create(11, 2, bits, 0), nullptr);
        const win::BYTE mask = static_cast<win::BYTE>((1u << bits) - 1);
        for (int x = 0; x < 11; ++x)
            image.SetPixelIndex(x, 1, static_cast<win::BYTE>(x * 7));
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(image.GetPixelIndex(x, 1), (x * 7) & mask) << bits << " bit, x " << x;
            EXPECT_EQ(image.GetPixelIndex(x, 0), 0);
        }
    }
    DibImage image;
    ASSERT_NE(image.Create(8, 1, 1, 0), nullptr);
    image.SetPixelIndex(0, 0, 1);  // the leftmost pixel is the highest bit
    EXPECT_EQ(image.GetBits(0)[0], 0x80);
    ASSERT_NE(image.Create(2, 1, 4, 0), nullptr);
    image.SetPixelIndex(0, 0, 0xA);
    image.SetPixelIndex(1, 0, 0x5);
    // At 4 bits the left pixel takes the high nibble: 0xA then 0x5 gives 0xA5.
    EXPECT_EQ(image.GetBits(0)[0], 0xA5);
}

TEST(DibImage, NearestIndexPrefersExactEntryAndForgetsOldPalettes) {
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 4, 0), nullptr);
    win::RGBQUAD* palette = image.GetPalette();
    for (int i = 0; i < 16; ++i)
        palette[i] = {255, 255, 255, 0};
    // RGBQUAD lists blue, green, red: entry 3 differs from {10, 10, 10} only by red 12, and entry
    // 7 matches it exactly.
    palette[3] = {10, 10, 12, 0};
    palette[7] = {10, 10, 10, 0};
    EXPECT_EQ(image.GetNearestIndex({10, 10, 10, 0}), 7);
    // Red 13 is 1 away from entry 3 and 3 away from entry 7.
    EXPECT_EQ(image.GetNearestIndex({10, 10, 13, 0}), 3);
    EXPECT_EQ(image.GetNearestIndex({10, 10, 11, 0}), 3);  // ties keep the earlier entry
    palette[3] = {255, 255, 255, 0};
    palette[7] = {255, 255, 255, 0};
    // The same colour as the last query returns the remembered answer, even after the palette has
    // changed.
    EXPECT_EQ(image.GetNearestIndex({10, 10, 11, 0}), 3) << "answered from the cache";

    // Re-creating the image discards the remembered answer.
    ASSERT_NE(image.Create(2, 2, 4, 0), nullptr);
    palette = image.GetPalette();
    for (int i = 0; i < 16; ++i)
        palette[i] = {255, 255, 255, 0};
    palette[9] = {0, 0, 0, 0};
    EXPECT_EQ(image.GetNearestIndex({0, 0, 0, 0}), 9);
    palette[9] = {255, 255, 255, 0};
    // A different colour replaces the remembered answer, so the black query after it searches
    // again and, with every entry white, falls back to 0.
    image.GetNearestIndex({1, 1, 1, 0});
    EXPECT_EQ(image.GetNearestIndex({0, 0, 0, 0}), 0) << "nothing within the bound";

    // Writing a colour into an indexed image stores the nearest entry's index; white matches entry
    // 0 first.
    image.SetPixelColorQuad(1, 1, {255, 255, 255, 0});
    EXPECT_EQ(image.GetPixelIndex(1, 1), 0);
    EXPECT_EQ(image.GetPixelColor(1, 1, false).rgbRed, 255);
}

// CopyInfo makes the ghost show the owner's pixels without owning them: Destroy reports false and
// Create is refused while it is a ghost.
TEST(DibImage, GhostSharesWithoutOwning) {
    DibImage owner;
    ASSERT_NE(owner.Create(3, 3, 24, 0), nullptr);
    owner.SetPixelColor(2, 2, 0x123456);
    {
        DibImage ghost;
        ASSERT_NE(ghost.Create(5, 5, 8, 0), nullptr);  // replaced, not leaked
        ghost.CopyInfo(&owner);
        EXPECT_EQ(ghost.GetBits(0), owner.GetBits(0));
        EXPECT_FALSE(ghost.Destroy());
        EXPECT_EQ(ghost.Create(2, 2, 24, 0), nullptr);
        // A null source leaves the ghost as it was, still 3 wide.
        ghost.CopyInfo(nullptr);
        EXPECT_EQ(ghost.GetWidth(), 3);
    }
    // The owner's pixels survive the ghost's end of scope.
    EXPECT_EQ(owner.GetPixelColor(2, 2, false).rgbBlue, 0x12);
    owner.CopyInfo(&owner);  // no ghost of itself: that would drop its own pixels
    EXPECT_EQ(owner.GetPixelColor(2, 2, false).rgbBlue, 0x12);
    // Only the owner's Destroy returns true and frees the rows.
    EXPECT_TRUE(owner.Destroy());
    EXPECT_EQ(owner.GetBits(0), nullptr);
}

TEST(DibImage, SmallMembers) {
    DibImage image;
    // A default image has no palette and answers zero for index, transparency and palette colour.
    EXPECT_EQ(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 0);
    EXPECT_FALSE(image.IsTransparent(0, 0));
    const win::RGBQUAD none = image.GetPaletteColor(0);
    EXPECT_EQ(none.rgbRed + none.rgbGreen + none.rgbBlue + none.rgbReserved, 0);

    ASSERT_NE(image.Create(2, 2, 1, 0), nullptr);
    image.GetPalette()[1] = {1, 2, 3, 4};
    EXPECT_EQ(image.GetPaletteColor(1).rgbReserved, 4);
    // An index past the 2-entry palette of a 1-bit image gives a zero colour.
    EXPECT_EQ(image.GetPaletteColor(2).rgbBlue, 0);

    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    DibImage fresh;
    fresh.SetXDPI(300);
    // DPI set before Create goes into the header: 300 becomes 300 / 0.0254, about 11811, and 0
    // gives the 3780 default.
    fresh.SetYDPI(0);
    ASSERT_NE(fresh.Create(1, 1, 24, 0), nullptr);
    const auto* freshHeader = reinterpret_cast<const win::BITMAPINFOHEADER*>(fresh.GetBits(0) - 40);
    EXPECT_EQ(freshHeader->biXPelsPerMeter, 11811);
    EXPECT_EQ(freshHeader->biYPelsPerMeter, 3780);

    EXPECT_FALSE(image.AlphaIsValid());
    EXPECT_EQ(image.AlphaGet(0, 0), 0);
    image.AlphaCreate();
    // AlphaCreate starts each pixel fully opaque at 255; before it, AlphaGet answers 0.
    EXPECT_EQ(image.AlphaGet(1, 1), 255);
    image.AlphaSet(1, 0, 0);
    EXPECT_TRUE(image.IsTransparent(1, 0));
    // The reserved byte carries alpha only when the third argument is true.
    EXPECT_EQ(image.GetPixelColor(1, 0, true).rgbReserved, 0);
    EXPECT_EQ(image.GetPixelColor(1, 1, true).rgbReserved, 255);
    EXPECT_EQ(image.GetPixelColor(1, 1, false).rgbReserved, 0);
    image.AlphaDelete();
    EXPECT_FALSE(image.AlphaIsValid());

    EXPECT_TRUE(image.SelectionIsInside(1, 1));
    // (2, 1) lies outside the 2 x 2 image.
    EXPECT_FALSE(image.SelectionIsInside(2, 1));
    image.SelectionDelete();
    EXPECT_TRUE(image.SelectionIsInside(0, 0));

    // RgbToRgbQuad takes red from the low byte and blue from the third byte.
    const win::RGBQUAD quad = RgbToRgbQuad(0x00112233);
    EXPECT_EQ(quad.rgbRed, 0x33);
    EXPECT_EQ(quad.rgbGreen, 0x22);
    EXPECT_EQ(quad.rgbBlue, 0x11);
}

}  // namespace
