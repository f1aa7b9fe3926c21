#include "toolkit/recapture.h"

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "support/recording_window.h"
#include "toolkit/gdi_handles.h"

namespace {

constexpr win::COLORREF kRed = 0x000000FF;
constexpr win::COLORREF kGreen = 0x0000FF00;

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

}  // namespace
