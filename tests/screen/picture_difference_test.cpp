// The in-memory comparison of the two pictures against the toolkit's difference image, which
// it replaces: the same agreeing pixels at every shift, the same black-and-white mask.
#include "screen/picture_difference.h"

#include <gtest/gtest.h>

#include <random>

#include "leak_checked_fixture.h"
#include "toolkit/color_search.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/pixel_ops.h"

namespace {

// The pictures' size. MakePair's wide picture has four columns more, so a window of kWidth columns
// can start at any column from 0 to 4 of it.
constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Random pixels, and each channel of the second picture off by up to 30 from the first one's
// pixel `shift` columns further right, so that many channels lie right at the thresholds.
struct PicturePair {
    BitmapHandle wide;   // kWidth + 4 columns
    BitmapHandle right;  // kWidth columns
};

// Fills every pixel of the wide picture from the shared generator. It then sets each pixel of the
// right picture from wide's pixel at x + shift, with each channel moved by a random -30..30 and
// clamped to 0..255: a red of 250 with an offset of +12 gives 255. Both pictures come from one
// seeded generator, so a run repeats the same pairs.
PicturePair MakePair(std::mt19937& random, int shift) {
    DibImage wide;
    wide.Create(kWidth + 4, kHeight, 24, 0);
    DibImage right;
    right.Create(kWidth, kHeight, 24, 0);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> off(-30, 30);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth + 4; ++x) {
            wide.SetPixelColor(x, y,
                               win::RGB(static_cast<win::BYTE>(channel(random)),
                                        static_cast<win::BYTE>(channel(random)),
                                        static_cast<win::BYTE>(channel(random))));
        }
        for (int x = 0; x < kWidth; ++x) {
            // With shift at most 4 and x at most kWidth - 1, x + shift reaches column kWidth + 3
            // at most, the last column of wide.
            const win::RGBQUAD q = wide.GetPixelColor(x + shift, y, false);
            auto near = [&](int v) {
                return static_cast<win::BYTE>(std::clamp(v + off(random), 0, 255));
            };
            right.SetPixelColor(x, y, win::RGB(near(q.rgbRed), near(q.rgbGreen), near(q.rgbBlue)));
        }
    }
    return {BitmapHandle(wide.MakeBitmap()), BitmapHandle(right.MakeBitmap())};
}

// Copies columns from..from + kWidth - 1 of every row. The corners passed are the last column and
// row, so for from = 4 the copy takes columns 4..63 of the 64-column picture.
BitmapHandle Columns(win::HBITMAP bitmap, int from) {
    win::HBITMAP out = nullptr;
    CopyBitmapRect(bitmap, {from, 0, from + kWidth - 1, kHeight - 1}, out);
    return BitmapHandle(out);
}

// Wraps the toolkit's difference bitmap in a handle. The two trailing zeros are passed as they
// stand.
BitmapHandle ToolkitDifference(win::HBITMAP left, win::HBITMAP right, int threshold) {
    win::HBITMAP out = nullptr;
    DifferenceImage(left, right, out, threshold, 0, 0);
    return BitmapHandle(out);
}

using PictureDifferenceTest = LeakCheckedScreenTest;

// Only where column equals shift do the two windows line up; the other pairs show how both sides
// count mostly disagreeing pixels. The mask is checked against the toolkit's difference at 25
// turned into black and white.
TEST_F(PictureDifferenceTest, CountsAndMasksAsTheDifferenceImageDoes) {
    std::mt19937 random(7);
    for (int shift = 0; shift <= 4; ++shift) {
        SCOPED_TRACE(testing::Message() << "pictures " << shift << " columns apart");
        const PicturePair pair = MakePair(random, shift);
        DibImage wide;
        ASSERT_TRUE(wide.CreateFromHBITMAP(pair.wide.get()));
        DibImage right;
        ASSERT_TRUE(right.CreateFromHBITMAP(pair.right.get()));
        for (int column = 0; column <= 4; ++column) {
            const BitmapHandle left = Columns(pair.wide.get(), column);
            // The toolkit's pure black pixels are the agreeing ones, so their count must equal
            // AgreeingPixels at the same threshold of 20.
            const BitmapHandle aligning = ToolkitDifference(left.get(), pair.right.get(), 20);
            EXPECT_EQ(AgreeingPixels(wide, column, right, 20),
                      CountColorPixels(aligning.get(), 0x00000000, 0))
                << "column " << column;

            const BitmapHandle difference = ToolkitDifference(left.get(), pair.right.get(), 25);
            win::HBITMAP thresholded = nullptr;
            ThresholdToColor(difference.get(), 0x00000000, 0x00FFFFFF, thresholded, 0);
            DibImage expected;
            // The temporary handle deletes the thresholded bitmap at the end of this statement,
            // after expected has been made from it.
            ASSERT_TRUE(expected.CreateFromHBITMAP(BitmapHandle(thresholded).get()));
            DibImage mask;
            ASSERT_TRUE(DifferenceMask(wide, column, right, 25, mask));
            ASSERT_EQ(mask.GetWidth(), expected.GetWidth());
            ASSERT_EQ(mask.GetHeight(), expected.GetHeight());
            for (int y = 0; y < kHeight; ++y) {
                // 3 * kWidth is the pixel bytes of one 24-bit row, so only pixels are compared,
                // never any row padding.
                ASSERT_TRUE(std::equal(TopDownRow(mask, y), TopDownRow(mask, y) + 3 * kWidth,
                                       TopDownRow(expected, y)))
                    << "row " << y << " of column " << column;
            }
        }
    }
}

// left is 10 columns and right 8, so column 2 fits exactly (2 + 8 = 10) and all 8 * 5 = 40 pixels
// agree. Column 3 would need 11 columns and column -1 starts outside left. A lower picture, an
// empty image and an 8-bit one are also refused, each giving 0.
TEST_F(PictureDifferenceTest, PicturesThatDoNotFitAreNotCompared) {
    // Creates the image without writing a pixel. The count of 40 at column 2 holds because two
    // such images start out equal.
    auto black = [](DibImage& image, int width, int height, win::DWORD bitCount) {
        image.Create(width, height, bitCount, kImageTypeUnknown);
    };
    DibImage left;
    black(left, 10, 5, 24);
    DibImage right;
    black(right, 8, 5, 24);
    DibImage lower;
    black(lower, 8, 4, 24);
    DibImage palette;
    black(palette, 8, 5, 8);
    const DibImage none;
    EXPECT_EQ(AgreeingPixels(left, 2, right, 20), 40);
    EXPECT_EQ(AgreeingPixels(left, 3, right, 20), 0);
    EXPECT_EQ(AgreeingPixels(left, -1, right, 20), 0);
    EXPECT_EQ(AgreeingPixels(left, 0, lower, 20), 0);
    EXPECT_EQ(AgreeingPixels(none, 0, right, 20), 0);
    EXPECT_EQ(AgreeingPixels(left, 0, palette, 20), 0);
    DibImage mask;
    black(mask, 3, 3, 24);
    // The mask held a 3x3 picture beforehand, so its empty bits show that a refused comparison
    // clears it.
    EXPECT_FALSE(DifferenceMask(left, 3, right, 25, mask));
    EXPECT_EQ(mask.GetBits(), nullptr) << "a failed mask holds no stale pixels";
    EXPECT_TRUE(DifferenceMask(left, 2, right, 25, mask));
    EXPECT_EQ(mask.GetWidth(), 8);
}

}  // namespace
