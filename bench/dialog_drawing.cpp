// What the picture panel and the status line draw on every paint: a halftone stretch of the
// game view into the panel through the transparent mask, and a status text.
#include <benchmark/benchmark.h>

#include "desktop/desktop.h"
#include "win/win.h"

namespace {

// A memory DC holding a new 32-bit bitmap, given back at the end.
class Surface {
  public:
    Surface(int width, int height)
        : dc_(win::CreateCompatibleDC(nullptr)),
          bitmap_(win::CreateBitmap(width, height, 1, 32, nullptr)),
          old_(win::SelectObject(dc_, bitmap_)) {}
    ~Surface() {
        win::SelectObject(dc_, old_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    win::HDC dc() const { return dc_; }

  private:
    win::HDC dc_;
    win::HBITMAP bitmap_;
    win::HGDIOBJ old_;
};

void HalftoneViewIntoPanel(benchmark::State& state) {
    desktop::Reset();
    Surface view(420, 320);
    for (int y = 0; y < 320; y += 4)
        for (int x = 0; x < 420; x += 4)
            win::SetPixel(view.dc(), x, y, win::RGB(x % 256, y % 256, 90));
    Surface panel(210, 160);
    win::SetStretchBltMode(panel.dc(), win::HALFTONE);
    for (auto _ : state)
        win::StretchBlt(panel.dc(), 0, 0, 210, 160, view.dc(), 0, 0, 420, 320, win::SRCINVERT);
}
BENCHMARK(HalftoneViewIntoPanel)->Unit(benchmark::kMicrosecond);

void StatusText(benchmark::State& state) {
    desktop::Reset();
    Surface strip(227, 20);
    win::HFONT font = win::CreateFontA(-13, 0, 0, 0, win::FW_NORMAL, 0, 0, 0, win::DEFAULT_CHARSET,
                                       0, 0, win::PROOF_QUALITY, 0, "Arial");
    win::HGDIOBJ old = win::SelectObject(strip.dc(), font);
    win::SetBkMode(strip.dc(), win::TRANSPARENT);
    win::RECT slot{9, 2, 152, 19};
    for (auto _ : state)
        win::DrawTextA(strip.dc(), "Monitoring game...", -1, &slot, win::DT_SINGLELINE);
    win::SelectObject(strip.dc(), old);
    win::DeleteObject(font);
}
BENCHMARK(StatusText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
