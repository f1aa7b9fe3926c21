/*
 * Exercises the toolkit's capture paths on a fresh simulated desktop per test. It covers reading
 * GDI bitmaps into DibImage, cropping bitmaps with pixels outside the source read as black, and
 * cropping the shared g_windowSnapshot or capturing a window's device context. It also covers
 * hashing crops and drawing outlines. Rectangles are inclusive, so {5, 6, 14, 15} is 10 by 10.
 * Tests that crop a window first set g_windowSnapshot, through UseSnapshotOf or by assigning a
 * bitmap they own; the fixture's TearDown clears it and checks that no window, DC or GDI object
 * outlives the test.
 */
#include "toolkit/capture.h"

#include <iterator>

#include "support/colours.h"
#include "tests/toolkit/desktop_fixture.h"
#include "toolkit/color_search.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/pixel_ops.h"
#include "toolkit/template_search.h"

namespace {

using ImageFromBitmap = DesktopTest;

TEST_F(ImageFromBitmap, TrueColourBitmapsBecomeBottomUpTwentyFourBitImages) {
    const Picture picture = Pattern(5, 3);
    const BitmapHandle bitmap(BitmapOf(picture));
    EXPECT_EQ(GetBitmapSize(bitmap.get()).cx, 5);
    EXPECT_EQ(GetBitmapSize(bitmap.get()).cy, 3);
    // BitmapOf and PixelsOf round-trip every pixel, so the later checks can rest on both helpers.
    EXPECT_EQ(PixelsOf(bitmap.get()).pixels, picture.pixels);

    DibImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(bitmap.get()));
    // Pattern(5, 3) has 3 rows, so its bottom-left pixel is top-down index 2 * 5 = 10; the image
    // is bottom-up, so GetPixelColor reaches it at y 0.
    const win::RGBQUAD bottomLeft = image.GetPixelColor(0, 0, false);
    EXPECT_EQ(win::RGB(bottomLeft.rgbRed, bottomLeft.rgbGreen, bottomLeft.rgbBlue),
              picture.pixels[2 * 5]);

    // A screen-format bitmap of 32 bits per pixel, as every capture is.
    const ReleasedDC screen = ReleasedDC::Screen();
    const BitmapHandle screenBitmap(win::CreateCompatibleBitmap(screen.get(), 3, 2));
    {
        const MemoryDC memory(screen.get());
        const ObjectSelection selected(memory.get(), screenBitmap.get());
        // In the 3-pixel-wide top-down read, (0, 0) is index 0 and (2, 1) is index 1 * 3 + 2 = 5.
        win::SetPixel(memory.get(), 0, 0, 0x00010203);
        win::SetPixel(memory.get(), 2, 1, 0x00FFFEFD);
    }
    ASSERT_TRUE(image.CreateFromHBITMAP(screenBitmap.get()));
    EXPECT_FALSE(image.IsIndexed());
    EXPECT_EQ(image.GetEffWidth(), 12u);
    const Picture read = PixelsOf(screenBitmap.get());
    EXPECT_EQ(read.pixels[0], 0x00010203u);
    EXPECT_EQ(read.pixels[5], 0x00FFFEFDu);

    // With a device context the bitmap is made by CreateDIBitmap.
    const BitmapHandle viaDC(image.MakeBitmap(screen.get()));
    EXPECT_EQ(PixelsOf(viaDC.get()).pixels, read.pixels);
}

TEST_F(ImageFromBitmap, UnreadableHandlesGiveNoPixels) {
    DibImage image;
    // The image holds content first, so the checks below show that a failed read empties an image
    // that had some.
    ASSERT_NE(image.Create(4, 4, 24, 0), nullptr);
    EXPECT_FALSE(image.CreateFromHBITMAP(nullptr));
    EXPECT_EQ(image.GetBits(0), nullptr);

    // A deleted handle, and then a pen handle passed as a bitmap, must each fail the same way and
    // leave the image empty.
    win::HBITMAP deleted = BitmapOf(Pattern(2, 2));
    win::DeleteObject(deleted);
    EXPECT_FALSE(image.CreateFromHBITMAP(deleted));
    EXPECT_EQ(image.GetBits(0), nullptr);
    EXPECT_EQ(image.GetWidth(), 0);

    const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0);
    EXPECT_FALSE(image.CreateFromHBITMAP(reinterpret_cast<win::HBITMAP>(pen)));
    win::DeleteObject(pen);
    EXPECT_EQ(image.MakeBitmap(), nullptr);
}

using Crop = DesktopTest;

TEST_F(Crop, CopiesTheRectangleAndReadsBlackOutsideTheSource) {
    const Picture picture = Pattern(6, 5);
    const BitmapHandle source(BitmapOf(picture));
    // The cases lie wholly inside, over the top-left corner, over the bottom-right corner, around
    // the whole 6 by 5 source, and wholly to its right.
    struct Case {
        Rect rect;
    } cases[] = {
        {{1, 1, 3, 2}}, {{-2, -1, 2, 2}}, {{4, 3, 8, 6}}, {{-3, -3, 9, 8}}, {{7, 0, 9, 1}}};
    for (const Case& c : cases) {
        win::HBITMAP out = nullptr;
        ASSERT_TRUE(CopyBitmapRect(source.get(), c.rect, out));
        const BitmapHandle crop(out);
        const Picture read = PixelsOf(crop.get());
        ASSERT_EQ(read.width, c.rect.right - c.rect.left + 1);
        ASSERT_EQ(read.height, c.rect.bottom - c.rect.top + 1);
        for (int y = 0; y < read.height; ++y) {
            for (int x = 0; x < read.width; ++x) {
                // Output (x, y) maps to source (x + left, y + top); for {-2, -1, 2, 2}, output (2,
                // 1) is source (0, 0) and output (0, 0) lies outside, so it reads 0.
                const int sx = x + c.rect.left;
                const int sy = y + c.rect.top;
                const bool inside = sx >= 0 && sy >= 0 && sx < 6 && sy < 5;
                EXPECT_EQ(read.pixels[y * read.width + x],
                          inside ? picture.pixels[sy * 6 + sx] : 0u)
                    << "x " << x << " y " << y;
            }
        }
    }
    // out starts as a live handle, so the check shows that a failure overwrites it with null.
    win::HBITMAP out = source.get();
    EXPECT_FALSE(CopyBitmapRect(nullptr, {0, 0, 1, 1}, out));
    EXPECT_EQ(out, nullptr);
    // A left edge past the right edge, and then a width of 100001, are both refused.
    EXPECT_FALSE(CopyBitmapRect(source.get(), {3, 0, 2, 1}, out));
    EXPECT_FALSE(CopyBitmapRect(source.get(), {0, 0, 100000, 1}, out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(Crop, CaptureRectCropsTheSnapshotOrCapturesTheScreen) {
    const Picture page = Pattern(40, 30);
    PictureWindow window(100, 50, page);

    win::HBITMAP out = reinterpret_cast<win::HBITMAP>(1);
    // Without a snapshot, crops fail, colour counts are 0, and the hash is 0xFFFFFFFF, the same
    // value HashBitmap leaves for a null bitmap.
    EXPECT_FALSE(CaptureRect(window.handle(), {0, 0, 9, 9}, out, false)) << "no snapshot yet";
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(CountColorInWindowRect(window.handle(), 0, {0, 0, 9, 9}, 255), 0);
    EXPECT_EQ(HashWindowRect(window.handle(), {0, 0, 9, 9}, false), 0xFFFFFFFFu);

    // The tick's snapshot: the window rectangle taken as inclusive.
    win::RECT bounds;
    win::GetWindowRect(window.handle(), &bounds);
    // Taking right and bottom as inclusive makes the 40 by 30 window's snapshot 41 by 31.
    ASSERT_TRUE(CaptureRect(win::GetDesktopWindow(),
                            {bounds.left, bounds.top, bounds.right, bounds.bottom}, out, false));
    const BitmapHandle snapshot(out);
    EXPECT_EQ(GetBitmapSize(snapshot.get()).cx, 41);
    EXPECT_EQ(GetBitmapSize(snapshot.get()).cy, 31);
    // Later window crops read this bitmap, while snapshot still owns it.
    g_windowSnapshot = snapshot.get();

    ASSERT_TRUE(CaptureRect(window.handle(), {5, 6, 14, 15}, out, false));
    const BitmapHandle crop(out);
    const Picture read = PixelsOf(crop.get());
    ASSERT_EQ(read.width, 10);
    // Pixel 0 is window (5, 6), and pixel 99, the last of 10 by 10, is (14, 15).
    EXPECT_EQ(read.pixels[0], page.pixels[6 * 40 + 5]);
    EXPECT_EQ(read.pixels[99], page.pixels[15 * 40 + 14]);

    // Window coordinates count from the outer corner, frame included.
    EXPECT_EQ(CountColorInWindowRect(window.handle(), page.pixels[0], {0, 0, 0, 0}, 0), 1);
    // The 10 by 10 square from (30, 20) gives 100 with 255 as the last argument.
    EXPECT_EQ(CountColorInWindowRect(window.handle(), kGrey, {30, 20, 39, 29}, 255), 100);
}

// Crops of the tick's snapshot read in memory hold what the bitmap crops hold: inside the
// snapshot, across its edges, of the next tick's snapshot, and of a snapshot set from outside.
TEST_F(Crop, ImageCropsHoldWhatBitmapCropsHold) {
    PictureWindow window(100, 50, Pattern(40, 30));
    // Both paths must agree on success; when both succeed, the image turned back into a bitmap
    // must match the bitmap crop pixel for pixel.
    auto same = [&](Rect rect) {
        DibImage image;
        const bool made = CropImageOfWindow(window.handle(), rect, image);
        const BitmapHandle crop = CropOfWindow(window.handle(), rect);
        ASSERT_EQ(made, static_cast<bool>(crop));
        if (!made) return;
        const Picture expected = PixelsOf(crop.get());
        const BitmapHandle fromImage(image.MakeBitmap());
        EXPECT_EQ(PixelsOf(fromImage.get()).pixels, expected.pixels);
    };
    // The rectangles are the whole window, one inside, the last pixel and beyond, across the left
    // edge, across the bottom-right corner, wholly outside, and one with left past right.
    const Rect rects[] = {{0, 0, 40, 30},   {5, 6, 14, 15},   {39, 29, 40, 30}, {-3, 4, 6, 8},
                          {30, 25, 45, 35}, {50, 50, 60, 60}, {3, 3, 2, 9}};
    {
        const BitmapHandle snapshot = UseSnapshotOf(window.handle());
        for (const Rect& rect : rects)
            same(rect);
    }
    // Draws a 12 by 7 pattern at (20, 10), so the next snapshot differs from the first.
    window.Show(Pattern(12, 7), 20, 10);
    {
        // Narrow crops first, of rows not read yet.
        const BitmapHandle snapshot = UseSnapshotOf(window.handle());
        for (auto rect = std::rbegin(rects); rect != std::rend(rects); ++rect)
            same(*rect);
    }
    // A 41 by 31 bitmap made without any capture and assigned as the snapshot; drawn owns it.
    const BitmapHandle drawn(BitmapOf(Pattern(41, 31)));
    g_windowSnapshot = drawn.get();
    for (const Rect& rect : rects)
        same(rect);
}

TEST_F(Crop, FailedCapturesHandOverNoBitmap) {
    PictureWindow window(10, 10, Pattern(20, 20));
    const win::HWND gone = window.handle();
    const auto junk = reinterpret_cast<win::HBITMAP>(1);
    struct Case {
        win::HWND window;
        Rect rect;
    } cases[] = {
        {gone, {2, 2, 1, 5}}, {gone, {0, 0, 100000, 3}}, {win::GetDesktopWindow(), {5, 5, 4, 9}}};
    for (const Case& c : cases) {
        win::HBITMAP out = junk;
        EXPECT_FALSE(CaptureWindowRect(c.window, c.rect, out, false));
        EXPECT_EQ(out, nullptr);
    }
    win::DestroyWindow(gone);
    win::HBITMAP out = junk;
    EXPECT_FALSE(CaptureWindowRect(gone, {0, 0, 4, 4}, out, true)) << "no window, no pixels";
    EXPECT_EQ(out, nullptr);
}

TEST_F(Crop, EqualPixelsHashEqualThroughEveryPath) {
    const Picture page = Pattern(40, 30);
    const BitmapHandle original(BitmapOf(page));
    PictureWindow window(200, 100, page);
    const BitmapHandle snapshot = UseSnapshotOf(window.handle());
    // Inclusive, so 20 by 14 pixels of the page shown from the window's outer corner.
    const Rect inWindow{3, 4, 22, 17};

    win::HBITMAP out = nullptr;
    ASSERT_TRUE(CopyBitmapRect(original.get(), inWindow, out));
    const BitmapHandle fromBitmap(out);
    ASSERT_TRUE(CaptureWindowRect(window.handle(), inWindow, out, false));
    const BitmapHandle fromWindowDC(out);
    ASSERT_TRUE(CaptureRect(window.handle(), inWindow, out, false));
    const BitmapHandle fromSnapshot(out);

    win::DWORD expected = 0;
    ASSERT_TRUE(HashBitmap(fromBitmap.get(), expected));
    // The window DC capture and the snapshot crop must hash the same as the crop of the original
    // bitmap.
    for (win::HBITMAP other : {fromWindowDC.get(), fromSnapshot.get()}) {
        win::DWORD hash = 0;
        EXPECT_TRUE(HashBitmap(other, hash));
        EXPECT_EQ(hash, expected);
    }
    EXPECT_EQ(HashWindowRect(window.handle(), inWindow, false), expected);
    win::DWORD none = 0;
    EXPECT_FALSE(HashBitmap(nullptr, none));
    EXPECT_EQ(none, 0xFFFFFFFFu);
}

TEST_F(Crop, OutlinesCoverTheBorderOfTheInclusiveRectangle) {
    const BitmapHandle bitmap(BitmapOf(Picture(9, 8, kGrey)));
    // From (1, 2) to (6, 5) inclusive is 6 by 4, so its border is 2 * 6 + 2 * 4 - 4 = 16 green
    // pixels, and the rest stays grey.
    OutlineInBitmap(bitmap.get(), 1, 2, 6, 5);
    const Picture read = PixelsOf(bitmap.get());
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool inRect = x >= 1 && x <= 6 && y >= 2 && y <= 5;
            const bool border = inRect && (x == 1 || x == 6 || y == 2 || y == 5);
            EXPECT_EQ(read.pixels[y * 9 + x], border ? kGreen : kGrey) << x << "," << y;
        }
    }

    // The capture is taken before the outline is drawn on the window.
    PictureWindow window(10, 10, Picture(30, 30, kGrey));
    win::HBITMAP out = nullptr;
    ASSERT_TRUE(CaptureWindowRect(window.handle(), {2, 2, 12, 12}, out, true));
    const BitmapHandle capture(out);
    // All 11 * 11 = 121 pixels are still grey.
    EXPECT_EQ(CountColorPixels(capture.get(), kGrey, 0), 121);
    ASSERT_TRUE(CaptureWindowRect(window.handle(), {2, 2, 12, 12}, out, false));
    const BitmapHandle after(out);
    // The second capture sees the outline the first one drew: the border of 11 by 11 is 4 * 11 - 4
    // = 40 pixels.
    EXPECT_EQ(CountColorPixels(after.get(), kGreen, 0), 40);
}

}  // namespace
