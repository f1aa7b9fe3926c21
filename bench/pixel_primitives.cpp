// The pixel primitives of every tick, each reported against one plain copy of the same pixels.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/copy_ratio.h"

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "sim/game.h"
#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/pixel_ops.h"
#include "toolkit/template_search.h"

namespace {

constexpr win::COLORREF kBackground = 0x00406080;

win::HBITMAP MakeBitmap(int width, int height, win::COLORREF fill) {
    DibImage image;
    image.Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixelColor(x, y, fill);
    return image.MakeBitmap();
}

// A template whose first pixel is `first` and whose other pixels all differ from the background
// by far more than the tolerance.
win::HBITMAP MakeTemplate(win::COLORREF first) {
    DibImage image;
    image.Create(23, 23, 24, 0);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            image.SetPixelColor(x, y, win::RGB(0xF0, x * 5, y * 5));
    image.SetPixelColor(0, 22, first);  // top-left
    return image.MakeBitmap();
}

void FailedTemplateSearch(benchmark::State& state, win::COLORREF firstPixel) {
    desktop::Reset();
    const BitmapHandle area(MakeBitmap(424, 300, kBackground));
    const BitmapHandle templ(MakeTemplate(firstPixel));
    const MatchToleranceScope tolerance(25);
    RunAgainstCopy(state, 424 * 300 * 3, [&] {
        Point point;
        benchmark::DoNotOptimize(MatchTemplate(area.get(), templ.get(), point));
    });
}

void BM_TemplateSearchFails(benchmark::State& state) {
    FailedTemplateSearch(state, 0x00FFFFFF);
}
BENCHMARK(BM_TemplateSearchFails)->Unit(benchmark::kMicrosecond);

// Every position passes its first pixel: the bad case for the early exit.
void BM_TemplateSearchFailsOnSecondPixel(benchmark::State& state) {
    FailedTemplateSearch(state, kBackground);
}
BENCHMARK(BM_TemplateSearchFailsOnSecondPixel)->Unit(benchmark::kMicrosecond);

// The top-left quarter of the hidden-object picture page, a textured search area.
win::HBITMAP MakeGameQuarter() {
    sim::Scene scene;
    for (const sim::Scene& each : sim::Game::DefaultRound(1)) {
        if (each.state == 11) scene = each;
    }
    const sim::Image page = sim::Game({scene}).Render();
    DibImage image;
    image.Create(424, 300, 24, 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 424; ++x)
            image.SetPixelColor(x, 299 - y, page.pixels[y * page.width + x]);
    return image.MakeBitmap();
}

// The anchor templates of the locating tick, none of which the picture shows.
void BM_TemplateSearchOnTexturedPage(benchmark::State& state) {
    desktop::Reset();
    resources::Install();
    const BitmapHandle area(MakeGameQuarter());
    const win::WORD ids[] = {994, 215, 198, 192, 189, 186, 183, 180, 250, 252, 176, 171};
    std::vector<BitmapHandle> templates;
    for (win::WORD id : ids)
        templates.emplace_back(LoadTemplateBitmap(id));
    const MatchToleranceScope tolerance(25);
    RunAgainstCopy(state, 424 * 300 * 3 * templates.size(), [&] {
        for (const BitmapHandle& templ : templates) {
            Point point;
            benchmark::DoNotOptimize(MatchTemplate(area.get(), templ.get(), point));
        }
    });
}
BENCHMARK(BM_TemplateSearchOnTexturedPage)->Unit(benchmark::kMicrosecond);

// The snapshot of an 848 x 600 page, a screen-format bitmap as captures are.
BitmapHandle MakeSnapshot() {
    const BitmapHandle pixels(MakeBitmap(849, 601, kBackground));
    const ReleasedDC screen = ReleasedDC::Screen();
    BitmapHandle snapshot(win::CreateCompatibleBitmap(screen.get(), 849, 601));
    MemoryDC from(screen.get());
    MemoryDC to(screen.get());
    const ObjectSelection source(from.get(), pixels.get());
    const ObjectSelection target(to.get(), snapshot.get());
    win::BitBlt(to.get(), 0, 0, 849, 601, from.get(), 0, 0, win::SRCCOPY);
    return snapshot;
}

void BM_CountColorInWindowRect(benchmark::State& state) {
    desktop::Reset();
    BitmapHandle snapshot = MakeSnapshot();
    g_windowSnapshot = snapshot.get();
    RunAgainstCopy(state, 848 * 600 * 3, [&] {
        benchmark::DoNotOptimize(
            CountColorInWindowRect(nullptr, kBackground, {0, 0, 847, 599}, 10));
    });
    g_windowSnapshot = nullptr;
}
BENCHMARK(BM_CountColorInWindowRect)->Unit(benchmark::kMicrosecond);

void BM_HashBitmap(benchmark::State& state) {
    desktop::Reset();
    const BitmapHandle bitmap(MakeBitmap(848, 600, kBackground));
    RunAgainstCopy(state, 848 * 600 * 3, [&] {
        win::DWORD hash = 0;
        benchmark::DoNotOptimize(HashBitmap(bitmap.get(), hash));
    });
}
BENCHMARK(BM_HashBitmap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
