// A fresh simulated desktop per test, the program's two pens, and a check that a test leaves
// no GDI object or window behind.
#pragma once

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "tests/toolkit/image_fixtures.h"
#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/recapture.h"
#include "win/win.h"

// A new 24-bit bitmap of the picture; the caller deletes it.
inline win::HBITMAP BitmapOf(const Picture& picture) {
    DibImage image;
    ToImage(picture, image);
    return image.MakeBitmap();
}

// The bitmap's pixels, top-down; empty when it cannot be read.
inline Picture PixelsOf(win::HBITMAP bitmap) {
    DibImage image;
    if (!image.CreateFromHBITMAP(bitmap)) return Picture(0, 0, 0);
    Picture picture(image.GetWidth(), image.GetHeight(), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const win::RGBQUAD q = image.GetPixelColor(x, picture.height - 1 - y, false);
            picture.at(x, y) = win::RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
        }
    }
    return picture;
}

// Takes the window's snapshot as every tick does and makes it g_windowSnapshot; the owner deletes
// it.
inline BitmapHandle UseSnapshotOf(win::HWND window) {
    win::HBITMAP snapshot = nullptr;
    EXPECT_TRUE(RecaptureWindow(window, snapshot));
    g_windowSnapshot = snapshot;
    return BitmapHandle(snapshot);
}

class DesktopTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        CreateOutlinePens();
        live_ = desktop::Live();
    }
    void TearDown() override {
        EXPECT_EQ(g_matchTolerance, 0);
        EXPECT_EQ(desktop::Live(), live_) << "a window, DC or GDI object leaked";
        win::DeleteObject(g_searchPen);
        win::DeleteObject(g_matchPen);
        g_searchPen = g_matchPen = nullptr;
        g_windowSnapshot = nullptr;
    }

  private:
    desktop::LiveCounts live_;
};

// A visible framed top-level window whose outer area shows a picture from its top-left corner.
class PictureWindow {
  public:
    PictureWindow(int x, int y, const Picture& picture) {
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = &win::DefWindowProcA;
        windowClass.lpszClassName = "ToolkitTestWindow";
        win::RegisterClassA(&windowClass);
        handle_ = win::CreateWindowExA(
            0, "ToolkitTestWindow", "picture", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, x, y,
            picture.width, picture.height, nullptr, nullptr, nullptr, nullptr);
        Show(picture, 0, 0);
    }
    ~PictureWindow() { win::DestroyWindow(handle_); }
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    win::HWND handle() const { return handle_; }

    // Draws the picture on the window's surface at (x, y) of its outer area.
    void Show(const Picture& picture, int x, int y) {
        const win::HBITMAP bitmap = BitmapOf(picture);
        const win::HDC windowDC = win::GetWindowDC(handle_);
        const win::HDC memory = win::CreateCompatibleDC(windowDC);
        const win::HGDIOBJ previous = win::SelectObject(memory, bitmap);
        win::BitBlt(windowDC, x, y, picture.width, picture.height, memory, 0, 0, win::SRCCOPY);
        win::SelectObject(memory, previous);
        win::DeleteDC(memory);
        win::ReleaseDC(handle_, windowDC);
        win::DeleteObject(bitmap);
    }

  private:
    win::HWND handle_ = nullptr;
};
