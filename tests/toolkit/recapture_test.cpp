#include "toolkit/recapture.h"

#include <gtest/gtest.h>

#include <vector>

#include "desktop/desktop.h"
#include "support/colours.h"
#include "support/recording_window.h"
#include "tests/toolkit/desktop_fixture.h"
#include "toolkit/gdi_handles.h"

namespace {

class RecaptureTest : public ::testing::Test {
  protected:
    void SetUp() override { desktop::Reset(); }

    static win::COLORREF PixelOf(win::HBITMAP bitmap, int x, int y) {
        MemoryDC dc(nullptr);
        ObjectSelection selected(dc.get(), bitmap);
        return win::GetPixel(dc.get(), x, y);
    }
};

TEST_F(RecaptureTest, TakesTheScreenAtTheWindowWithOneMoreColumnAndRow) {
    RecordingWindow window(100, 50, 300, 200);
    {
        ReleasedDC dc = ReleasedDC::OfWindow(window.handle());
        win::SetPixel(dc.get(), 0, 0, kRed);
        win::SetPixel(dc.get(), 299, 199, kGreen);
    }
    const int bitmapsBefore = desktop::Live().bitmaps;
    win::HBITMAP snapshot = nullptr;
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot));
    // A second capture replaces the first rather than leaking it.
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot));
    EXPECT_EQ(desktop::Live().bitmaps, bitmapsBefore + 1);

    win::BITMAP info;
    ASSERT_NE(win::GetObjectA(snapshot, sizeof(info), &info), 0);
    EXPECT_EQ(info.bmWidth, 301);
    EXPECT_EQ(info.bmHeight, 201);
    EXPECT_EQ(PixelOf(snapshot, 0, 0), kRed);
    EXPECT_EQ(PixelOf(snapshot, 299, 199), kGreen);
    EXPECT_EQ(PixelOf(snapshot, 300, 200), desktop::ScreenPixel(400, 250));
    win::DeleteObject(snapshot);
}

TEST_F(RecaptureTest, GoneWindowEmptiesTheSlot) {
    RecordingWindow window(100, 50, 300, 200);
    win::HBITMAP snapshot = nullptr;
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot));
    const int bitmapsBefore = desktop::Live().bitmaps;
    win::DestroyWindow(window.handle());
    EXPECT_FALSE(RecaptureWindow(window.handle(), snapshot));
    EXPECT_EQ(snapshot, nullptr);
    EXPECT_EQ(desktop::Live().bitmaps, bitmapsBefore - 1);
}

// The slot kept from tick to tick, as the screen reader keeps it, with the leak check of every
// toolkit test.
class SnapshotSlot : public DesktopTest {
  protected:
    void TearDown() override {
        if (snapshot_) win::DeleteObject(snapshot_);
        DesktopTest::TearDown();
    }

    // What a snapshot of the window must hold: the screen from its top-left corner, one column
    // and one row more than the window, black off the screen.
    static Picture ScreenUnder(win::HWND window) {
        win::RECT r;
        win::GetWindowRect(window, &r);
        Picture expected(r.right - r.left + 1, r.bottom - r.top + 1, kBlack);
        const desktop::Settings& screen = desktop::Current();
        const std::vector<win::COLORREF> pixels = desktop::ScreenPixels();
        for (int y = 0; y < expected.height; ++y) {
            for (int x = 0; x < expected.width; ++x) {
                const int sx = r.left + x;
                const int sy = r.top + y;
                if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height)
                    expected.at(x, y) = pixels[sy * screen.width + sx];
            }
        }
        return expected;
    }

    // Paints the whole snapshot white, so that any pixel a recapture leaves alone shows.
    void Scribble() {
        MemoryDC dc(nullptr);
        ObjectSelection selected(dc.get(), snapshot_);
        const win::SIZE size = GetBitmapSize(snapshot_);
        ASSERT_TRUE(win::BitBlt(dc.get(), 0, 0, size.cx, size.cy, nullptr, 0, 0, win::WHITENESS));
    }

    win::HBITMAP snapshot_ = nullptr;
};

TEST_F(SnapshotSlot, SameSizeOverwritesEveryPixelOfTheLastSnapshot) {
    PictureWindow window(100, 50, Pattern(60, 40));
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
    const win::HBITMAP first = snapshot_;
    const desktop::LiveCounts live = desktop::Live();
    const desktop::Settings& screen = desktop::Current();
    // Moved, redrawn, and partly off each side of the screen: nothing of the last tick remains.
    const win::POINT places[] = {
        {100, 50}, {300, 200}, {-25, -15}, {screen.width - 30, screen.height - 20}, {-80, 100}};
    int shade = 0;
    for (const win::POINT& place : places) {
        win::SetWindowPos(window.handle(), nullptr, place.x, place.y, 60, 40, win::SWP_NOZORDER);
        window.Show(Pattern(20 + shade, 10 + shade), shade, shade);
        shade += 7;
        Scribble();
        ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
        EXPECT_EQ(snapshot_, first) << "at " << place.x << ", " << place.y;
        EXPECT_EQ(PixelsOf(snapshot_).pixels, ScreenUnder(window.handle()).pixels)
            << "at " << place.x << ", " << place.y;
        EXPECT_EQ(desktop::Live(), live);
    }
}

TEST_F(SnapshotSlot, ChangedSizeReplacesTheSnapshot) {
    PictureWindow window(100, 50, Pattern(60, 40));
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
    const win::HBITMAP first = snapshot_;
    const desktop::LiveCounts live = desktop::Live();
    for (const win::SIZE size : {win::SIZE{61, 40}, win::SIZE{61, 39}, win::SIZE{200, 150}}) {
        const win::HBITMAP last = snapshot_;
        win::SetWindowPos(window.handle(), nullptr, 100, 50, size.cx, size.cy, win::SWP_NOZORDER);
        ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
        EXPECT_EQ(GetBitmapSize(snapshot_).cx, size.cx + 1);
        EXPECT_EQ(GetBitmapSize(snapshot_).cy, size.cy + 1);
        EXPECT_EQ(PixelsOf(snapshot_).pixels, ScreenUnder(window.handle()).pixels);
        win::BITMAP info;
        EXPECT_EQ(win::GetObjectA(last, sizeof(info), &info), 0) << "the last one is deleted";
        EXPECT_EQ(desktop::Live(), live);
    }
    EXPECT_NE(snapshot_, first);
}

// A bitmap of the right size that a capture would not have made is replaced, not drawn into: a
// 24-bit or monochrome one would hold other pixels than the screen's.
TEST_F(SnapshotSlot, OtherFormatsAreReplacedByANewCapture) {
    PictureWindow window(100, 50, Pattern(60, 40));
    const desktop::LiveCounts live = desktop::Live();
    const win::HBITMAP others[] = {BitmapOf(Picture(61, 41, kRed)),
                                   win::CreateBitmap(61, 41, 1, 1, nullptr)};
    for (const win::HBITMAP other : others) {
        snapshot_ = other;
        ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
        EXPECT_NE(snapshot_, other);
        win::BITMAP info;
        EXPECT_EQ(win::GetObjectA(other, sizeof(info), &info), 0) << "the old one is deleted";
        ASSERT_NE(win::GetObjectA(snapshot_, sizeof(info), &info), 0);
        EXPECT_EQ(info.bmBitsPixel, 32);
        EXPECT_EQ(PixelsOf(snapshot_).pixels, ScreenUnder(window.handle()).pixels);
        win::DeleteObject(snapshot_);
        snapshot_ = nullptr;
    }
    EXPECT_EQ(desktop::Live(), live);
}

// Crops of the tick read the snapshot's pixels kept in memory: a snapshot overwritten in place
// must not hand out the last tick's.
TEST_F(SnapshotSlot, CropsOfAnOverwrittenSnapshotShowTheNewTick) {
    PictureWindow window(100, 50, Pattern(60, 40));
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
    g_windowSnapshot = snapshot_;
    const Rect whole{0, 0, 60, 40};
    DibImage before;
    ASSERT_TRUE(CropImageOfWindow(window.handle(), whole, before));

    window.Show(Picture(30, 20, kGreen), 10, 5);
    ASSERT_TRUE(RecaptureWindow(window.handle(), snapshot_));
    ASSERT_EQ(snapshot_, g_windowSnapshot);
    DibImage after;
    ASSERT_TRUE(CropImageOfWindow(window.handle(), whole, after));
    const BitmapHandle crop(after.MakeBitmap());
    EXPECT_EQ(PixelsOf(crop.get()).pixels, ScreenUnder(window.handle()).pixels);
}

}  // namespace
