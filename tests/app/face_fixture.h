// A fresh simulated desktop for the companion's face, 24-bit canvases whose pixels a test reads
// back, pictures served as bitmap resources, and a check that nothing drawn leaves a DC or GDI
// object behind.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "sim/dib_paint.h"
#include "toolkit/gdi_handles.h"
#include "win/win.h"

// Top-down pixels of a small picture.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<win::COLORREF> at;  // row by row

    Pixels(int w, int h, win::COLORREF fill) : width(w), height(h), at(w * h, fill) {}
    win::COLORREF& operator()(int x, int y) { return at[y * width + x]; }
    win::COLORREF operator()(int x, int y) const { return at[y * width + x]; }
    // Every pixel different from its neighbours and from white.
    static Pixels Pattern(int w, int h) {
        Pixels p(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p(x, y) = win::RGB(static_cast<win::BYTE>(x * 7), static_cast<win::BYTE>(y * 3),
                                   static_cast<win::BYTE>((x + y) % 200));
        return p;
    }
};

// A new 24-bit bitmap showing the pixels; the caller owns it.
inline win::HBITMAP BitmapOfPixels(const Pixels& pixels) {
    const sim::Dib dib = sim::ToDib({pixels.width, pixels.height, pixels.at});
    return win::CreateDIBitmap(nullptr, &dib.info.bmiHeader, win::CBM_INIT, dib.bits.data(),
                               &dib.info, win::DIB_RGB_COLORS);
}

// A memory DC drawing into a 24-bit bitmap that starts as the given pixels.
class Canvas {
  public:
    explicit Canvas(const Pixels& start)
        : width_(start.width),
          height_(start.height),
          bitmap_(BitmapOfPixels(start)),
          dc_(nullptr),
          selected_(dc_.get(), bitmap_.get()) {}
    Canvas(int width, int height, win::COLORREF fill) : Canvas(Pixels(width, height, fill)) {}

    win::HDC dc() const { return dc_.get(); }
    win::SIZE size() const { return {width_, height_}; }
    win::COLORREF at(int x, int y) const { return win::GetPixel(dc_.get(), x, y); }
    Pixels Read() const {
        Pixels out(width_, height_, 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                out(x, y) = at(x, y);
        return out;
    }

  private:
    int width_;
    int height_;
    BitmapHandle bitmap_;
    MemoryDC dc_;
    ObjectSelection selected_;
};

// Serves the given pictures as bitmap resources by id while it lives.
class ScopedBitmapResources {
  public:
    explicit ScopedBitmapResources(std::map<int, Pixels> pictures)
        : pictures_(std::move(pictures)) {
        desktop::SetBitmapProvider([this](int id, desktop::BitmapPixels& out) {
            const auto found = pictures_.find(id);
            if (found == pictures_.end()) return false;
            out.width = found->second.width;
            out.height = found->second.height;
            out.pixels = found->second.at;
            return true;
        });
    }
    ~ScopedBitmapResources() { resources::Install(); }
    ScopedBitmapResources(const ScopedBitmapResources&) = delete;
    ScopedBitmapResources& operator=(const ScopedBitmapResources&) = delete;

  private:
    std::map<int, Pixels> pictures_;
};

class FaceTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        resources::Install();
        live_ = desktop::Live();
    }
    void TearDown() override {
        EXPECT_EQ(desktop::Live(), live_) << "a window, DC or GDI object leaked";
    }

  private:
    desktop::LiveCounts live_;
};
