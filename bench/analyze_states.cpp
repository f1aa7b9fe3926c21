// One analysed tick on each of the fourteen screens of the simulated game: locating the game in
// the square around its anchor, the probes and everything the screen's state reads. A tick must
// stay well inside a tenth of the monitor's 500 ms. Each is reported against one plain copy of
// the tick's snapshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "bench/copy_ratio.h"
#include "desktop/desktop.h"
#include "screen/flag_string.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "sim/browser.h"
#include "sim/game.h"
#include "tests/support/reader_state.h"
#include "toolkit/message_wait.h"

namespace {

// A folder beside which the program finds one question record, so that the analysis runs.
class ProgramFolder {
  public:
    ProgramFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("quorle-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        std::ofstream(path_ / "questions.txt") << "bench:spotdiff\n(0,0)\n";
        std::ofstream(path_ / "mps.txt") << "";
        desktop::SetModulePath((path_ / "Tandry.exe").string());
    }
    ~ProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

  private:
    std::filesystem::path path_;
};

sim::Scene SceneOfState(int state) {
    for (const sim::Scene& scene : sim::Game::DefaultRound(1)) {
        if (scene.state == state) return scene;
    }
    return {};
}

void BM_Analyze(benchmark::State& state) {
    const int screenState = static_cast<int>(state.range(0));
    StartReaderDesktop();
    InitBlankFlagString();
    {
        const ProgramFolder folder;
        sim::Browser browser(sim::Game({SceneOfState(screenState)}));
        PumpMessages();
        GameScreen screen;
        screen.LoadQuestions(false);
        for (int tick = 0; tick < 8 && g_screenState != screenState; ++tick)
            screen.Analyze();
        if (g_screenState != screenState) {
            state.SkipWithError("the game was not located");
        } else {
            RunAgainstCopy(state, SnapshotBytes(browser.Window()),
                           [&] { benchmark::DoNotOptimize(screen.Analyze()); });
        }
    }
    EndReaderDesktop();
}

BENCHMARK(BM_Analyze)->DenseRange(1, 14)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
