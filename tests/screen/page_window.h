// A borderless browser-class window at the screen's top-left corner that shows a page composed
// by the caller, so that the reader finds the game drawn in it; and snapshots made
// straight from a page. Used by the tests and the benchmarks of the screen reader.
#pragma once

#include "sim/dib_paint.h"
#include "sim/image.h"
#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/message_wait.h"
#include "win/win.h"

class PageWindow {
  public:
    explicit PageWindow(const sim::Image& page) {
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = win::DefWindowProcA;
        windowClass.lpszClassName = "Chrome_WidgetWin_1";
        win::RegisterClassA(&windowClass);
        window_ =
            win::CreateWindowExA(0, "Chrome_WidgetWin_1", "Quorle", win::WS_POPUP | win::WS_VISIBLE,
                                 0, 0, page.width, page.height, nullptr, nullptr, nullptr, nullptr);
        PumpMessages();
        const ReleasedDC dc(window_, win::GetDC(window_));
        sim::PaintImage(dc.get(), 0, 0, page);
    }
    ~PageWindow() { win::DestroyWindow(window_); }
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    win::HWND handle() const { return window_; }

  private:
    win::HWND window_ = nullptr;
};

// A new 24-bit bitmap of the page's pixels; the caller deletes it.
inline win::HBITMAP BitmapOfPage(const sim::Image& page) {
    DibImage image;
    image.Create(page.width, page.height, 24, 0);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x)
            image.SetPixelColor(x, page.height - 1 - y, sim::PixelAt(page, x, y));
    }
    return image.MakeBitmap();
}

// g_windowSnapshot := the page's pixels, as if the game window showed exactly the page; the
// previous snapshot is deleted.
inline void UsePageAsSnapshot(const sim::Image& page) {
    if (g_windowSnapshot) win::DeleteObject(g_windowSnapshot);
    g_windowSnapshot = BitmapOfPage(page);
}
