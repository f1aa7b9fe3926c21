#include "app/trans_bmp.h"

#include "support/colours.h"
#include "tests/app/face_fixture.h"

namespace {

constexpr win::COLORREF kNearWhite = 0x00FEFFFF;

using TransparentDrawing = FaceTest;

// A 4 x 3 shape: white corners and column 3, red in the middle, one almost-white pixel.
Pixels Shape() {
    Pixels shape(4, 3, kRed);
    shape(0, 0) = shape(0, 2) = kWhite;
    for (int y = 0; y < 3; ++y)
        shape(3, y) = kWhite;
    shape(1, 1) = kNearWhite;
    return shape;
}

TEST_F(TransparentDrawing, TheMaskIsOneExactlyWhereTheBitmapIsWhite) {
    const Pixels shape = Shape();
    CTransBmp bitmap;
    bitmap.Attach(BitmapOfPixels(shape));
    const Canvas canvas(shape.width, shape.height, 0x00123456);
    const BitmapHandle mask = bitmap.CreateMask(canvas.dc());
    ASSERT_TRUE(mask);
    {
        // Drawn onto colour, the mask's 1 shows as the background colour and 0 as the text colour.
        const MemoryDC maskDC(canvas.dc());
        const ObjectSelection selected(maskDC.get(), mask.get());
        win::SetBkColor(canvas.dc(), kWhite);
        win::SetTextColor(canvas.dc(), 0);
        win::BitBlt(canvas.dc(), 0, 0, 4, 3, maskDC.get(), 0, 0, win::SRCCOPY);
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.at(x, y), shape(x, y) == kWhite ? kWhite : 0u) << x << "," << y;
    EXPECT_EQ(bitmap.GetSize().cx, 4);
    EXPECT_EQ(bitmap.GetSize().cy, 3);
}

TEST_F(TransparentDrawing, WhitePixelsLeaveTheTargetAndAllOthersReplaceIt) {
    const Pixels shape = Shape();
    CTransBmp bitmap;
    bitmap.Attach(BitmapOfPixels(shape));
    const Pixels background = Pixels::Pattern(10, 8);
    const Canvas canvas(background);
    ASSERT_TRUE(bitmap.DrawTransparent(canvas.dc(), 5, 2));
    // Off the canvas at the bottom-right corner: only the part inside is drawn.
    ASSERT_TRUE(bitmap.DrawTransparent(canvas.dc(), 8, 6));

    Pixels expected = background;
    for (const auto& [left, top] : {std::pair{5, 2}, std::pair{8, 6}})
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                if (left + x < 10 && top + y < 8 && shape(x, y) != kWhite)
                    expected(left + x, top + y) = shape(x, y);
    EXPECT_EQ(canvas.Read().at, expected.at);
}

TEST_F(TransparentDrawing, StretchedBlocksKeepTheirColourOrTheTarget) {
    // 2 x 2 blocks, enlarged 2 times: each target pixel lies under exactly one bitmap pixel.
    Pixels shape(2, 2, kRed);
    shape(1, 0) = kWhite;
    shape(0, 1) = 0x00203040;
    CTransBmp bitmap;
    bitmap.Attach(BitmapOfPixels(shape));
    const Pixels background = Pixels::Pattern(6, 6);
    const Canvas canvas(background);
    ASSERT_TRUE(bitmap.StretchDrawTransparent(canvas.dc(), 1, 1, 4, 4));
    Pixels expected = background;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (shape(x / 2, y / 2) != kWhite) expected(1 + x, 1 + y) = shape(x / 2, y / 2);
    EXPECT_EQ(canvas.Read().at, expected.at);
}

TEST_F(TransparentDrawing, SqueezedEdgesBlendTheShapeIntoTheTarget) {
    // 4 x 2 squeezed to 2 x 1: the left target pixel averages four red pixels, the right one two
    // white and two blue pixels, whose mask averages to half white.
    Pixels shape(4, 2, kRed);
    shape(2, 0) = shape(3, 1) = kWhite;
    shape(3, 0) = shape(2, 1) = 0x00FF0000;
    CTransBmp bitmap;
    bitmap.Attach(BitmapOfPixels(shape));
    const win::COLORREF target = 0x00405060;
    const Canvas canvas(3, 1, target);
    ASSERT_TRUE(bitmap.StretchDrawTransparent(canvas.dc(), 0, 0, 2, 1));
    EXPECT_EQ(canvas.at(0, 0), kRed);
    // Per channel: ((target ^ b) & m) ^ b, with b and m the rounded averages.
    const auto blend = [](int t, int b, int m) { return ((t ^ b) & m) ^ b; };
    const int b0 = (2 * 255 + 2 * 0 + 2) / 4, b1 = (2 * 255 + 2 * 0 + 2) / 4,
              b2 = (2 * 255 + 2 * 255 + 2) / 4;
    const int m = (2 * 255 + 2) / 4;
    EXPECT_EQ(canvas.at(1, 0), win::RGB(static_cast<win::BYTE>(blend(0x60, b0, m)),
                                        static_cast<win::BYTE>(blend(0x50, b1, m)),
                                        static_cast<win::BYTE>(blend(0x40, b2, m))));
    EXPECT_EQ(canvas.at(2, 0), target);
}

TEST_F(TransparentDrawing, NothingToDrawChangesNothing) {
    const Canvas canvas(4, 4, 0x00112233);
    const CTransBmp empty;
    EXPECT_FALSE(empty.DrawTransparent(canvas.dc(), 0, 0));
    EXPECT_FALSE(empty.CreateMask(canvas.dc()));
    CTransBmp bitmap;
    bitmap.Attach(BitmapOfPixels(Pixels(2, 2, kRed)));
    EXPECT_FALSE(bitmap.StretchDrawTransparent(canvas.dc(), 0, 0, 0, 3));
    EXPECT_FALSE(bitmap.DrawTransparent(nullptr, 0, 0));
    EXPECT_EQ(canvas.Read().at, Pixels(4, 4, 0x00112233).at);

    CTransBmp missing;
    EXPECT_FALSE(missing.LoadBitmap(1));
}

}  // namespace
