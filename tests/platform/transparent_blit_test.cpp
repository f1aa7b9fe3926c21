// The transparent draw of the picture panel: work ^= picture, work &= mask, work ^= picture,
// where the monochrome mask is 1 on the picture's white pixels.
#include <array>
#include <vector>

#include "platform_fixture.h"
#include "support/colours.h"
#include "support/gdi_canvas.h"

namespace {

using TransparentBlitTest = PlatformTest;
constexpr int kSize = 4;

// Rows of the 4 x 4 picture: 2 x 2 blocks of one colour each, white ones transparent.
constexpr std::array<win::COLORREF, kSize* kSize> kMaskedPicture = {
    kWhite,   kWhite,   0x0000FF, 0x0000FF,  //
    kWhite,   kWhite,   0x0000FF, 0x0000FF,  //
    0x00FF00, 0x00FF00, 0x123456, 0x123456,  //
    0x00FF00, 0x00FF00, 0x123456, 0x123456,
};

win::COLORREF Backdrop(int x, int y) {
    return win::RGB(static_cast<win::BYTE>(x * 20), static_cast<win::BYTE>(y * 30), 77);
}

struct Picture {
    GdiCanvas color{kSize, kSize};
    GdiCanvas mask{kSize, kSize, 1};
    Picture() {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                win::SetPixel(color.dc(), x, y, kMaskedPicture[y * kSize + x]);
        win::SetBkColor(color.dc(), kWhite);
        win::BitBlt(mask.dc(), 0, 0, kSize, kSize, color.dc(), 0, 0, win::SRCCOPY);
    }
};

// Draws the picture stretched to size x size over the backdrop and returns the work pixels.
std::vector<win::COLORREF> DrawTransparent(const Picture& picture, int size, int mode) {
    GdiCanvas work(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            win::SetPixel(work.dc(), x, y, Backdrop(x, y));
    win::SetStretchBltMode(work.dc(), mode);
    win::SetBkColor(work.dc(), kWhite);
    win::SetTextColor(work.dc(), 0);
    for (auto [source, rop] :
         {std::pair{picture.color.dc(), win::SRCINVERT}, std::pair{picture.mask.dc(), win::SRCAND},
          std::pair{picture.color.dc(), win::SRCINVERT}})
        EXPECT_TRUE(win::StretchBlt(work.dc(), 0, 0, size, size, source, 0, 0, kSize, kSize, rop));
    return work.Pixels();
}

TEST_F(TransparentBlitTest, TheMaskIsOneExactlyOnWhite) {
    Picture picture;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(win::GetPixel(picture.mask.dc(), x, y),
                      kMaskedPicture[y * kSize + x] == kWhite ? kWhite : 0);
}

// Enlarging by two and shrinking by two put one uniform source block under every destination
// pixel, so plain and halftone stretches agree to the pixel.
TEST_F(TransparentBlitTest, WhiteShowsTheBackdropAndEverythingElseThePicture) {
    Picture picture;
    for (int size : {kSize, 2 * kSize, kSize / 2}) {
        for (int mode : {win::COLORONCOLOR, win::HALFTONE}) {
            std::vector<win::COLORREF> pixels = DrawTransparent(picture, size, mode);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    int sx = x * kSize / size;
                    int sy = y * kSize / size;
                    win::COLORREF source = kMaskedPicture[sy * kSize + sx];
                    win::COLORREF expected = source == kWhite ? Backdrop(x, y) : source;
                    EXPECT_EQ(pixels[y * size + x], expected)
                        << "size " << size << " mode " << mode << " at " << x << "," << y;
                }
            }
        }
    }
}

// Where a halftone stretch averages white and coloured pixels into one, each of the three blits
// averages its own source first: the picture to its mean colour A, the mask (white 1, black 0
// through the work DC's colours) to a grey M of the white share. The result is then exactly
// ((backdrop ^ A) & M) ^ A, channel by channel: the backdrop where M is white, A where M is
// black, and a bitwise mix of both at the picture's white edges.
TEST_F(TransparentBlitTest, HalftoneEdgesBetweenWhiteAndColourMixBitwise) {
    struct Case {
        std::vector<win::COLORREF> picture;  // one row
        win::COLORREF backdrop;
        std::vector<win::COLORREF> expected;  // the row squeezed to two pixels
    };
    const Case cases[] = {
        // Halves: the left pixel is all red; on the right A = (255, 128, 128), M = 128.
        {{0x0000FF, 0x0000FF, kWhite, 0x0000FF},
         win::RGB(10, 200, 77),
         {win::RGB(255, 0, 0), win::RGB(127, 128, 0)}},
        // Thirds: the left pixel is all white; on the right A = (105, 125, 145), M = 85.
        {{kWhite, kWhite, win::RGB(30, 60, 90)},
         win::RGB(200, 100, 50),
         {win::RGB(200, 100, 50), win::RGB(104, 108, 144)}},
    };
    for (const Case& c : cases) {
        const int from = static_cast<int>(c.picture.size());
        const int to = static_cast<int>(c.expected.size());
        GdiCanvas color(from, 1);
        GdiCanvas mask(from, 1, 1);
        for (int x = 0; x < from; ++x)
            win::SetPixel(color.dc(), x, 0, c.picture[static_cast<std::size_t>(x)]);
        win::SetBkColor(color.dc(), kWhite);
        win::BitBlt(mask.dc(), 0, 0, from, 1, color.dc(), 0, 0, win::SRCCOPY);
        GdiCanvas work(to, 1);
        work.Fill(c.backdrop);
        win::SetStretchBltMode(work.dc(), win::HALFTONE);
        win::SetBkColor(work.dc(), kWhite);
        win::SetTextColor(work.dc(), 0);
        win::StretchBlt(work.dc(), 0, 0, to, 1, color.dc(), 0, 0, from, 1, win::SRCINVERT);
        win::StretchBlt(work.dc(), 0, 0, to, 1, mask.dc(), 0, 0, from, 1, win::SRCAND);
        win::StretchBlt(work.dc(), 0, 0, to, 1, color.dc(), 0, 0, from, 1, win::SRCINVERT);
        EXPECT_EQ(work.Pixels(), c.expected) << "picture of " << from << " pixels";
    }
}

TEST_F(TransparentBlitTest, HalftoneAveragesTheAreaUnderEachPixel) {
    GdiCanvas source(3, 1);
    win::SetPixel(source.dc(), 0, 0, win::RGB(0, 0, 0));
    win::SetPixel(source.dc(), 1, 0, win::RGB(90, 200, 255));
    win::SetPixel(source.dc(), 2, 0, win::RGB(255, 100, 3));
    GdiCanvas target(2, 1);
    win::SetStretchBltMode(target.dc(), win::HALFTONE);
    win::StretchBlt(target.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 3, 1, win::SRCCOPY);
    // Each target pixel covers one and a half source pixels: weights 2/3 and 1/3.
    EXPECT_EQ(win::GetPixel(target.dc(), 0, 0), win::RGB(30, 67, 85));
    EXPECT_EQ(win::GetPixel(target.dc(), 1, 0), win::RGB(200, 133, 87));
    // Source pixels beyond the bitmap read black, averaged in like any other.
    win::StretchBlt(target.dc(), 0, 0, 1, 1, source.dc(), 2, 0, 2, 1, win::SRCCOPY);
    EXPECT_EQ(win::GetPixel(target.dc(), 0, 0), win::RGB(128, 50, 2));
}

}  // namespace
