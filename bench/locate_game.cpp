// One LocateGame tick on an 848 x 600 page in a browser window: a failed search of each of the
// six areas (the screen's anchor template is not served, so every anchor test runs and fails),
// and a found tick in the square around the last anchor; and the tick's snapshot of the window
// alone. Each is reported against one plain copy of the tick's snapshot.
#include <benchmark/benchmark.h>

#include "bench/copy_ratio.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "sim/browser.h"
#include "sim/game.h"
#include "tests/support/reader_state.h"
#include "tests/support/template_override.h"
#include "toolkit/message_wait.h"
#include "toolkit/recapture.h"

namespace {

constexpr int kState = 13;

sim::Scene SceneOfState(int state) {
    sim::Scene scene;
    scene.state = state;
    return scene;
}

void BM_FailedTick(benchmark::State& state) {
    const int area = static_cast<int>(state.range(0));
    StartReaderDesktop();
    {
        const sim::Scene scene = SceneOfState(kState);
        sim::Browser browser(sim::Game({scene}));
        PumpMessages();
        const TemplateOverride hidden(sim::AnchorTemplateOf(scene));
        GameScreen screen;
        RunAgainstCopy(state, SnapshotBytes(browser.Window()), [&] {
            g_searchAreaIndex = area - 1;
            benchmark::DoNotOptimize(screen.LocateGame());
        });
    }
    EndReaderDesktop();
}

void BM_FoundTickAroundTheAnchor(benchmark::State& state) {
    StartReaderDesktop();
    {
        sim::Browser browser(sim::Game({SceneOfState(kState)}));
        PumpMessages();
        GameScreen screen;
        if (!LocateWithinSweep(screen)) {
            state.SkipWithError("the game was not located");
        } else {
            RunAgainstCopy(state, SnapshotBytes(browser.Window()),
                           [&] { benchmark::DoNotOptimize(screen.LocateGame()); });
            if (g_searchAreaIndex != 7) state.SkipWithError("not searched around the anchor");
        }
    }
    EndReaderDesktop();
}

// Every tick after the first takes the snapshot of a window that kept its size.
void BM_SnapshotOfTheWindow(benchmark::State& state) {
    StartReaderDesktop();
    {
        sim::Browser browser(sim::Game({SceneOfState(kState)}));
        PumpMessages();
        win::HBITMAP snapshot = nullptr;
        RunAgainstCopy(state, SnapshotBytes(browser.Window()), [&] {
            benchmark::DoNotOptimize(RecaptureWindow(browser.Window(), snapshot));
        });
        win::DeleteObject(snapshot);
    }
    EndReaderDesktop();
}

BENCHMARK(BM_FailedTick)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoundTickAroundTheAnchor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotOfTheWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
