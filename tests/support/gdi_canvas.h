// A memory DC with a new bitmap of its own for the length of a test, and a way to read it back.
#pragma once

#include <vector>

#include "win/win.h"

class GdiCanvas {
  public:
    // bitsPerPixel 1 makes a monochrome device bitmap, anything else a 32-bit one.
    GdiCanvas(int width, int height, int bitsPerPixel = 32)
        : width_(width),
          height_(height),
          dc_(win::CreateCompatibleDC(nullptr)),
          bitmap_(win::CreateBitmap(width, height, 1, bitsPerPixel == 1 ? 1 : 32, nullptr)),
          old_(win::SelectObject(dc_, bitmap_)) {}
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;
    ~GdiCanvas() {
        win::SelectObject(dc_, old_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }

    win::HDC dc() const { return dc_; }
    win::HBITMAP bitmap() const { return bitmap_; }

    void Fill(win::COLORREF color) const {
        win::HBRUSH brush = win::CreateSolidBrush(color);
        win::RECT all{0, 0, width_, height_};
        win::FillRect(dc_, &all, brush);
        win::DeleteObject(brush);
    }
    std::vector<win::COLORREF> Pixels() const {
        std::vector<win::COLORREF> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                pixels.push_back(win::GetPixel(dc_, x, y));
        return pixels;
    }

  private:
    int width_;
    int height_;
    win::HDC dc_;
    win::HBITMAP bitmap_;
    win::HGDIOBJ old_;
};
