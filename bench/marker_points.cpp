// The marker and difference searches of one tick, as the game shows them and at their worst:
// two unrelated pictures on the spot-the-difference screen, and a map crowded with places and
// pins searched at tolerance 105. A tick must stay well inside 50 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "sim/browser.h"
#include "sim/pictures.h"
#include "tests/screen/page_window.h"
#include "tests/support/reader_regions.h"
#include "tests/support/reader_state.h"

namespace {

// The background of every page built here; pictures, places and pins are drawn over it.
constexpr win::COLORREF kGround = win::RGB(92, 110, 70);
constexpr win::POINT kPairAnchor{40, 300};
constexpr win::POINT kMapAnchor{400, 540};

// A fresh desktop and reader for each benchmark; the game window is located once.
class Reader {
  public:
    Reader() { StartReaderDesktop(); }
    // Without these resets the members would be destroyed after EndReaderDesktop. The screen goes
    // first, then the window or browser it was located in.
    ~Reader() {
        screen_.reset();
        window_.reset();
        browser_.reset();
        EndReaderDesktop();
    }

    // Each Show makes a fresh GameScreen and returns whether it located the game, so a benchmark
    // can skip when it did not.
    bool Show(const sim::Image& page) {
        window_ = std::make_unique<PageWindow>(page);
        return Locate();
    }
    bool Show(const sim::Scene& scene) {
        browser_ = std::make_unique<sim::Browser>(sim::Game({scene}));
        // The new browser's pending messages are handled before the search reads its window.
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

// One search per iteration of the located game; the counter tells how much the last one found.
template <typename Search, typename Found>
void Run(benchmark::State& state, bool located, Search search, const char* counter,
         const Found& found) {
    // Returns before the loop, so no counter is reported for an unlocated game.
    if (!located) return state.SkipWithError("the game was not located");
    for (auto _ : state) {
        search();
        benchmark::ClobberMemory();
    }
    // found is the global that the search fills, read by reference after the last iteration.
    state.counters[counter] = static_cast<double>(found.size());
}

sim::Scene SceneOf(int state) {
    sim::Scene scene;
    scene.state = state;
    return scene;
}

sim::Image Noise(std::uint32_t seed, int width, int height) {
    sim::Image picture = sim::MakeImage(width, height, 0);
    std::uint32_t state = seed;
    for (win::COLORREF& p : picture.pixels) {
        // An unsigned linear congruential step that wraps modulo 2^32; the shift keeps its top 24
        // bits as the colour. With seed 1 the first state is 1015568748 and the first pixel is
        // 0x003C8859.
        state = state * 1664525u + 1013904223u;
        p = state >> 8;
    }
    return picture;
}

// For 325 x 598 pictures, both start 277 above the anchor, at x 115 and x 448, which leaves an
// 8-pixel gap. Their rows run from y 23 to y 620, inside the 640-row page.
sim::Image PairPage(const sim::Image& left, const sim::Image& right) {
    sim::Image page = sim::MakeImage(800, 640, kGround);
    sim::DrawTemplateAt(page, 179, kPairAnchor);
    sim::Blit(page, left, kPairAnchor.x + 75, kPairAnchor.y - 277);
    sim::Blit(page, right, kPairAnchor.x + 408, kPairAnchor.y - 277);
    return page;
}

template <typename Shown>
void RunDifferences(benchmark::State& state, const Shown& shown) {
    Reader reader;
    Run(
        state, reader.Show(shown), [&] { reader.Screen().FindDifferences(); }, "points",
        g_differencePoints);
}

void FindDifferencesInTheGame(benchmark::State& state) {
    RunDifferences(state, SceneOf(9));
}

void FindDifferencesBetweenUnrelatedNoise(benchmark::State& state) {
    RunDifferences(state, PairPage(Noise(1, 325, 598), Noise(2, 325, 598)));
}

void FindDifferencesBetweenUnrelatedPictures(benchmark::State& state) {
    // These pairs are made from different first arguments. Showing the left of one beside the
    // right of the other gives two pictures that are unrelated everywhere.
    const sim::DifferencePair first = sim::MakeDifferencePair(1, 325, 598, 7, {});
    const sim::DifferencePair second = sim::MakeDifferencePair(2, 325, 598, 7, {});
    RunDifferences(state, PairPage(first.left, second.right));
}

template <typename Shown>
void RunMapMarkers(benchmark::State& state, const Shown& shown) {
    Reader reader;
    Run(
        state, reader.Show(shown), [&] { CollectMapMarkers(reader.Screen()); }, "points",
        g_markerPointsB);
}

void CollectMarkersBInTheGame(benchmark::State& state) {
    RunMapMarkers(state, SceneOf(8));
}

// Labelled places of templates 223, 243 and 253 in a grid over the whole map, a pin beside each.
void CollectMarkersBOnACrowdedMap(benchmark::State& state) {
    sim::Image page = sim::MakeImage(900, 700, kGround);
    sim::DrawTemplateAt(page, 180, kMapAnchor);
    const win::WORD places[] = {223, 243, 253};
    int n = 0;
    // Rows at y 70 to 502 and columns at x 80 to 755 give a 10 x 10 grid. n keeps counting across
    // rows, so with ten columns each row starts one template later in the cycle.
    for (int y = kMapAnchor.y - 470; y < kMapAnchor.y - 20; y += 48) {
        for (int x = kMapAnchor.x - 320; x < kMapAnchor.x + 380; x += 75, ++n) {
            sim::DrawTemplateAt(page, places[n % 3], {x, y});
            sim::FillBox(page, {x - 20, y - 38, x - 18, y - 38}, 0x00F6F7F6);
            // The pin sits 30 pixels right of its place, and the small box sits 20 left of it and
            // 38 above.
            sim::DrawTemplateAt(page, 254, {x + 30, y});
        }
    }
    RunMapMarkers(state, page);
}

void CollectMarkersInTheGame(benchmark::State& state) {
    Reader reader;
    Run(
        state, reader.Show(SceneOf(10)), [&] { CollectDoorMarkers(reader.Screen()); }, "points",
        g_markerPoints);
}

void TextLinesInTheGame(benchmark::State& state) {
    Reader reader;
    sim::Scene scene = SceneOf(11);
    scene.objectCount = 10;
    const auto lines = [&] {
        FindListLines(reader.Screen());
        reader.Screen().UpdateTextSignatures();
    };
    // The counter reports how many keys g_screenKeys holds after the last signature update.
    Run(state, reader.Show(scene), lines, "keys", g_screenKeys);
}

}  // namespace

// Times are reported in milliseconds. Each benchmark builds its own Reader, so none depends on
// another's desktop.
BENCHMARK(FindDifferencesInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(FindDifferencesBetweenUnrelatedNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(FindDifferencesBetweenUnrelatedPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersBInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersBOnACrowdedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectMarkersInTheGame)->Unit(benchmark::kMillisecond);
BENCHMARK(TextLinesInTheGame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
