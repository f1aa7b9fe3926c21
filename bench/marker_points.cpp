// The marker and difference searches of one tick, as the game shows them and at their worst:
// two unrelated pictures on the spot-the-difference screen, and a map crowded with places and
// pins searched at tolerance 105. A tick must stay well inside 50 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "screen/screen_regions.h"
#include "screen/screen_state.h"
#include "screen/window_search.h"
#include "sim/browser.h"
#include "sim/pictures.h"
#include "tests/screen/page_window.h"
#include "toolkit/capture.h"

namespace {

constexpr win::COLORREF kGround = win::RGB(92, 110, 70);
constexpr win::POINT kPairAnchor{40, 300};
constexpr win::POINT kMapAnchor{400, 540};

// A fresh desktop and reader for each benchmark; the game window is located once.
class Reader {
  public:
    Reader() {
        desktop::Reset();
        resources::Install();
        g_lastGameWindow = nullptr;
        g_anchorFound = false;
        g_searchAreaIndex = 0;
        g_previousGameWindow = nullptr;
        g_windowSnapshot = nullptr;
        g_clickedPoints.clear();
        g_searchPen = win::CreatePen(win::PS_SOLID, 1, 0x0000FF00);
        g_matchPen = win::CreatePen(win::PS_SOLID, 1, 0x000000FF);
    }
    ~Reader() {
        screen_.reset();
        window_.reset();
        browser_.reset();
        desktop::Reset();
        g_searchPen = g_matchPen = nullptr;
    }

    bool Show(const sim::Image& page) {
        window_ = std::make_unique<PageWindow>(page);
        return Locate();
    }
    bool Show(const sim::Scene& scene) {
        browser_ = std::make_unique<sim::Browser>(sim::Game({scene}));
        PumpMessages();
        return Locate();
    }
    GameScreen& Screen() { return *screen_; }

  private:
    bool Locate() {
        screen_ = std::make_unique<GameScreen>();
        return LocateWithinSweep(*screen_);
    }

    std::unique_ptr<sim::Browser> browser_;
    std::unique_ptr<PageWindow> window_;
    std::unique_ptr<GameScreen> screen_;
};

sim::Image Noise(std::uint32_t seed, int width, int height) {
    sim::Image picture = sim::MakeImage(width, height, 0);
    std::uint32_t state = seed;
    for (win::COLORREF& p : picture.pixels) {
        state = state * 1664525u + 1013904223u;
        p = state >> 8;
    }
    return picture;
}

sim::Image PairPage(const sim::Image& left, const sim::Image& right) {
    sim::Image page = sim::MakeImage(800, 640, kGround);
    sim::DrawTemplateAt(page, 179, kPairAnchor);
    sim::Blit(page, left, kPairAnchor.x + 75, kPairAnchor.y - 277);
    sim::Blit(page, right, kPairAnchor.x + 408, kPairAnchor.y - 277);
    return page;
}

void RunDifferences(benchmark::State& state, Reader& reader) {
    for (auto _ : state) {
        reader.Screen().FindDifferences();
        benchmark::DoNotOptimize(g_differencePoints.data());
    }
    state.counters["points"] = static_cast<double>(g_differencePoints.size());
}

void FindDifferencesInTheGame(benchmark::State& state) {
    Reader reader;
    sim::Scene scene;
    scene.state = 9;
    if (!reader.Show(scene)) return state.SkipWithError("the game was not located");
    RunDifferences(state, reader);
}

void FindDifferencesBetweenUnrelatedNoise(benchmark::State& state) {
    Reader reader;
    if (!reader.Show(PairPage(Noise(1, 325, 598), Noise(2, 325, 598)))) {
        return state.SkipWithError("the game was not located");
    }
    RunDifferences(state, reader);
}

void FindDifferencesBetweenUnrelatedPictures(benchmark::State& state) {
    Reader reader;
    const sim::DifferencePair first = sim::MakeDifferencePair(1, 325, 598, 7, {});
    const sim::DifferencePair second = sim::MakeDifferencePair(2, 325, 598, 7, {});
    if (!reader.Show(PairPage(first.left, second.right))) {
        return state.SkipWithError("the game was not located");
    }
    RunDifferences(state, reader);
}

void RunMarkersB(benchmark::State& state, Reader& reader) {
    const Rect r = FromAnchor(reader.Screen().Anchor(), kMapMarkerArea);
    for (auto _ : state) {
        reader.Screen().CollectMarkersB(r.left, r.top, r.right, r.bottom);
        benchmark::DoNotOptimize(g_markerPointsB.data());
    }
    state.counters["points"] = static_cast<double>(g_markerPointsB.size());
}

void CollectMarkersBInTheGame(benchmark::State& state) {
    Reader reader;
    sim::Scene scene;
    scene.state = 8;
    if (!reader.Show(scene)) return state.SkipWithError("the game was not located");
    RunMarkersB(state, reader);
}

// Labelled places of templates 223, 243 and 253 in a grid over the whole map, a pin beside each.
void CollectMarkersBOnACrowdedMap(benchmark::State& state) {
    Reader reader;
    sim::Image page = sim::MakeImage(900, 700, kGround);
    sim::DrawTemplateAt(page, 180, kMapAnchor);
    const win::WORD places[] = {223, 243, 253};
    int n = 0;
    for (int y = kMapAnchor.y - 470; y < kMapAnchor.y - 20; y += 48) {
        for (int x = kMapAnchor.x - 320; x < kMapAnchor.x + 380; x += 75, ++n) {
            sim::DrawTemplateAt(page, places[n % 3], {x, y});
            sim::FillBox(page, {x - 20, y - 38, x - 18, y - 38}, 0x00F6F7F6);
            sim::DrawTemplateAt(page, 254, {x + 30, y});
        }
    }
    if (!reader.Show(page)) return state.SkipWithError("the game was not located");
    RunMarkersB(state, reader);
}

void CollectMarkersInTheGame(benchmark::State& state) {
    Reader reader;
    sim::Scene scene;
    scene.state = 10;
    if (!reader.Show(scene)) return state.SkipWithError("the game was not located");
    const Rect r = FromAnchor(reader.Screen().Anchor(), kDoorMarkerArea);
    for (auto _ : state) {
        reader.Screen().CollectMarkers(r.left, r.top, r.right, r.bottom);
        benchmark::DoNotOptimize(g_markerPoints.data());
    }
    state.counters["points"] = static_cast<double>(g_markerPoints.size());
}

void TextLinesInTheGame(benchmark::State& state) {
    Reader reader;
    sim::Scene scene;
    scene.state = 11;
    scene.objectCount = 10;
    if (!reader.Show(scene)) return state.SkipWithError("the game was not located");
    const Rect list = FromAnchor(reader.Screen().Anchor(), kObjectListArea);
    for (auto _ : state) {
        reader.Screen().FindTextLines(list.left, list.top, list.right, list.bottom);
        reader.Screen().UpdateTextSignatures();
        benchmark::DoNotOptimize(g_screenKeys.data());
    }
    state.counters["keys"] = static_cast<double>(g_screenKeys.size());
}

}  // namespace

BENCHMARK(FindDifferencesInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(FindDifferencesBetweenUnrelatedNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(FindDifferencesBetweenUnrelatedPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersBInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersBOnACrowdedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(TextLinesInTheGame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
