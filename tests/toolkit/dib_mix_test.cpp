/*
 * Tests DibImage::Mix, which combines each pixel of the first image with its partner in a second
 * image, chosen by an operation code. The pixels are aligned at the bottom-left corner, shifted by
 * the offsets. The helpers read and write colours as blue-green-red triples, and Single mixes two
 * one-pixel images. Patterned fills images with distinct colours, so a pixel paired with the wrong
 * partner shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "toolkit/dib_image.h"

namespace {

// Channels are ints so that gtest can compare them and print them through PrintTo.
struct Bgr {
    int b, g, r;
    bool operator==(const Bgr&) const = default;
};

void PrintTo(const Bgr& c, std::ostream* os) {
    *os << "(" << c.b << "," << c.g << "," << c.r << ")";
}

Bgr At(const DibImage& image, int x, int y) {
    const win::RGBQUAD q = image.GetPixelColor(x, y, false);
    return {q.rgbBlue, q.rgbGreen, q.rgbRed};
}

// Writes the colour with a zero reserved byte through SetPixelColorQuad.
void Put(DibImage& image, int x, int y, Bgr c) {
    image.SetPixelColorQuad(
        x, y,
        {static_cast<win::BYTE>(c.b), static_cast<win::BYTE>(c.g), static_cast<win::BYTE>(c.r), 0});
}

// An image whose every pixel differs from every other, and from those of Patterned(seed + 1).
void Patterned(DibImage& image, int width, int height, int seed) {
    // ASSERT in a void helper returns only from the helper, so callers keep running after a failed
    // Create.
    ASSERT_NE(image.Create(width, height, 24, 0), nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(image, x, y, {x * 17 + seed, y * 29 + seed, seed * 40});
}

// Returns the first image's pixel after mixing; only the first image is changed.
Bgr Single(const Bgr& first, const Bgr& second, int operation, int tolerance = 0) {
    DibImage a;
    DibImage b;
    a.Create(1, 1, 24, 0);
    b.Create(1, 1, 24, 0);
    Put(a, 0, 0, first);
    Put(b, 0, 0, second);
    a.Mix(b, operation, 0, 0, false, tolerance);
    return At(a, 0, 0);
}

// Under XOR, a channel whose difference is at most the tolerance becomes 0, and any other channel
// is XORed. For example, 100 against 121 with tolerance 20 differs by 21, so it gives 100 ^ 121,
// while 125 with tolerance 25 gives 0.
TEST(DibMix, XorWithToleranceBlanksChannelsThatAgree) {
    struct Case {
        Bgr first, second;
        int tolerance;
        Bgr expected;
    } cases[] = {
        {{100, 100, 100}, {110, 90, 120}, 20, {0, 0, 0}},
        {{100, 100, 100}, {100, 100, 121}, 20, {0, 0, 100 ^ 121}},
        {{100, 100, 100}, {125, 100, 100}, 25, {0, 0, 0}},
        {{100, 100, 100}, {126, 100, 100}, 25, {100 ^ 126, 0, 0}},
        {{0, 255, 7}, {255, 0, 7}, 0, {255, 255, 0}},
        {{5, 5, 5}, {5, 5, 5}, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Single(c.first, c.second, DibImage::OpXor, c.tolerance), c.expected)
            << "tolerance " << c.tolerance;
    }
}

TEST(DibMix, ChannelOperations) {
    struct Case {
        Bgr first, second;
        int operation;
        Bgr expected;
    } cases[] = {
        {{200, 10, 0}, {100, 10, 0}, DibImage::OpAdd, {255, 20, 0}},
        {{100, 30, 9}, {200, 10, 9}, DibImage::OpSub, {0, 20, 0}},
        {{0xF0, 0x0F, 0xFF}, {0x3C, 0x3C, 0x00}, DibImage::OpAnd, {0x30, 0x0C, 0}},
        {{0xF0, 0x0F, 0x00}, {0x3C, 0x3C, 0x00}, DibImage::OpOr, {0xFC, 0x3F, 0}},
        // The transparent colour of an image the program makes is black.
        {{1, 2, 3}, {0, 0, 0}, DibImage::OpMask, {0, 0, 0}},
        {{1, 2, 3}, {0, 0, 1}, DibImage::OpMask, {1, 2, 3}},
        {{0, 0, 0}, {4, 5, 6}, DibImage::OpSrcCopy, {4, 5, 6}},
        {{1, 0, 0}, {4, 5, 6}, DibImage::OpSrcCopy, {1, 0, 0}},
        {{1, 2, 3}, {0, 0, 0}, DibImage::OpDstCopy, {1, 2, 3}},
        {{1, 2, 3}, {4, 5, 6}, DibImage::OpDstCopy, {4, 5, 6}},
        {{0, 0, 0}, {80, 90, 100}, DibImage::OpSrcBlend, {80, 90, 100}},
        // d = 3: 3 * 3 / 16 + 160 * 13 / 16 = 130.5625
        {{3, 3, 3}, {160, 160, 160}, DibImage::OpSrcBlend, {130, 130, 130}},
        {{60, 0, 0}, {160, 160, 160}, DibImage::OpSrcBlend, {60, 0, 0}},
        {{1, 2, 3}, {4, 5, 6}, DibImage::OpScreen, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Single(c.first, c.second, c.operation), c.expected)
            << "operation " << c.operation;
    }
}

// With alpha, Screen weights the second colour by its alpha: 200 * 128 / 256 = 100 over black.
// Alpha 0 keeps the first colour, and the first image gains an alpha channel.
TEST(DibMix, ScreenWeighsBySecondAlpha) {
    DibImage a;
    DibImage b;
    a.Create(2, 1, 24, 0);
    b.Create(2, 1, 24, 0);
    Put(a, 0, 0, {0, 0, 0});
    Put(b, 0, 0, {200, 200, 200});
    Put(a, 1, 0, {9, 9, 9});
    Put(b, 1, 0, {200, 200, 200});
    b.AlphaCreate();
    b.AlphaSet(0, 0, 128);
    b.AlphaSet(1, 0, 0);  // transparent: keeps the first
    a.Mix(b, DibImage::OpScreen, 0, 0, true, 0);
    EXPECT_EQ(At(a, 0, 0), (Bgr{100, 100, 100}));  // a = 256 * 128 >> 8
    EXPECT_EQ(At(a, 1, 0), (Bgr{9, 9, 9}));
    ASSERT_TRUE(a.AlphaIsValid());
    EXPECT_EQ(a.AlphaGet(0, 0), 128);  // (255 + 1) * 128 >> 8
}

// Identical images XOR to black at every pixel, even with tolerance 0.
TEST(DibMix, XorOfAnImageWithItselfIsBlack) {
    DibImage a;
    DibImage b;
    Patterned(a, 7, 5, 3);
    Patterned(b, 7, 5, 3);
    a.Mix(b, DibImage::OpXor, 0, 0, false, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(At(a, x, y), (Bgr{0, 0, 0}));
}

// Pixels with a partner in the second image are combined, bottom-left aligned plus the
// offsets; all others keep their colour. The sanitizer build checks that nothing is read
// outside either image.
struct Layout {
    // Sizes of both images and the offset added to a first-image position to find its partner.
    int width, height, secondWidth, secondHeight, xOffset, yOffset;
};

class DibMixLayout : public testing::TestWithParam<Layout> {};

TEST_P(DibMixLayout, CombinesOnlyPixelsWithAPartner) {
    const Layout l = GetParam();
    DibImage a;
    DibImage original;
    DibImage b;
    Patterned(a, l.width, l.height, 1);
    Patterned(original, l.width, l.height, 1);
    Patterned(b, l.secondWidth, l.secondHeight, 2);
    a.Mix(b, DibImage::OpXor, l.xOffset, l.yOffset, false, 10);
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) {
            // Offsets are widened to 64 bits so that the expected positions cannot overflow for
            // the extreme cases.
            const long long x2 = x + static_cast<long long>(l.xOffset);
            const long long y2 = y + static_cast<long long>(l.yOffset);
            const Bgr mine = At(original, x, y);
            Bgr expected = mine;
            // A partner exists only when the shifted position lies inside the second image;
            // otherwise the pixel is expected unchanged.
            if (x2 >= 0 && y2 >= 0 && x2 < l.secondWidth && y2 < l.secondHeight) {
                const Bgr other = At(b, static_cast<int>(x2), static_cast<int>(y2));
                // The same XOR-with-tolerance rule as above, with tolerance 10.
                auto channel = [](int p, int q) { return std::abs(p - q) > 10 ? p ^ q : 0; };
                expected = {channel(mine.b, other.b), channel(mine.g, other.g),
                            channel(mine.r, other.r)};
            }
            EXPECT_EQ(At(a, x, y), expected) << "x " << x << " y " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndOffsets, DibMixLayout,
    testing::Values(Layout{5, 4, 5, 3, 0, 0},    // the top row has no partner
                    Layout{5, 4, 3, 4, 0, 0},    // neither have the right columns
                    Layout{5, 4, 9, 9, 0, 0},    // second larger
                    Layout{5, 4, 5, 4, -2, 0},   // the first two columns keep their pixels
                    Layout{5, 4, 5, 4, 2, 1},    //
                    Layout{5, 4, 5, 4, 0, -3},   //
                    Layout{5, 4, 3, 2, 7, 0},    // offset beyond the second
                    Layout{5, 4, 3, 2, -9, -9},  //
                    Layout{3, 3, 5, 5, 2, 2},    //
                    Layout{4, 4, 4, 4, 2147483647, -2147483647 - 1}));

// Codes with no operation leave every pixel byte as it was, yet the first image ends without alpha
// even though alpha was asked for.
TEST(DibMix, UnknownOperationChangesNothing) {
    for (int operation : {10, -1, 1000}) {
        DibImage a;
        DibImage b;
        Patterned(a, 6, 3, 1);
        Patterned(b, 6, 3, 2);
        b.AlphaCreate();
        // For 24 bits there is no palette, so GetSize() - 40 bytes from the first row cover every
        // row.
        const std::vector<win::BYTE> before(a.GetBits(0), a.GetBits(0) + a.GetSize() - 40);
        a.Mix(b, operation, 0, 0, true, 0);
        EXPECT_EQ(std::vector<win::BYTE>(a.GetBits(0), a.GetBits(0) + a.GetSize() - 40), before);
        EXPECT_FALSE(a.AlphaIsValid()) << "operation " << operation;
    }
}

// Mixing into a 1-bit image stores the nearest palette entry. Black XOR black stays at index 0,
// while 0 XOR 250 gives near-white and therefore index 1.
TEST(DibMix, PaletteImagesTakeTheNearestEntry) {
    DibImage a;
    DibImage b;
    ASSERT_NE(a.Create(3, 1, 1, 0), nullptr);
    a.GetPalette()[0] = {0, 0, 0, 0};
    a.GetPalette()[1] = {255, 255, 255, 0};
    Patterned(b, 3, 1, 0);
    Put(b, 1, 0, {250, 250, 250});
    a.Mix(b, DibImage::OpXor, 0, 0, false, 0);
    EXPECT_EQ(a.GetPixelIndex(0, 0), 0);
    EXPECT_EQ(a.GetPixelIndex(1, 0), 1);
}

}  // namespace
