// The knowledge files at their worst: files as large as the caps allow, made of what costs the
// most to hold (question records of two-byte lines, an "mps.txt" of nothing but line ends). Each
// benchmark reports the most heap it held at once (`peak_MiB`) and what stays held afterwards
// (`held_MiB`), and fails when one iteration takes more than two seconds or the peak is above
// 256 MiB: the budget of the program's knowledge, whatever a server sends.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "desktop/desktop.h"
#include "screen/game_screen.h"
#include "screen/picture_names.h"
#include "solver/data_file_checks.h"
#include "solver/question_file.h"
#include "tests/support/temp_dir.h"

namespace {

std::atomic<long long> g_heapBytes{0};
std::atomic<long long> g_heapPeak{0};

void CountAllocation(void* block) {
    const long long now = g_heapBytes += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_heapPeak;
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Every allocation of the program's own code goes through these, so they count its heap.
void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    CountAllocation(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    g_heapBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kMaxHeapMiB = 256;
constexpr double kMaxSeconds = 2;

// As many copies of line as fit the cap, then line ends up to it.
std::string WorstFile(const std::string& line, long long cap) {
    std::string text;
    text.reserve(static_cast<std::size_t>(cap));
    while (text.size() + line.size() <= static_cast<std::size_t>(cap))
        text += line;
    text.resize(static_cast<std::size_t>(cap), '\n');
    return text;
}

// The program's folder with its files, written long before the lookups, as at start-up.
class ProgramFolder {
  public:
    ProgramFolder() {
        desktop::Reset();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }
    ~ProgramFolder() { desktop::Reset(); }

    std::string Write(const char* name, const std::string& text) const {
        const std::string path = dir_.Write(name, text);
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        return path;
    }

  private:
    TempDir dir_;
};

// Runs step once per iteration, after reset (untimed), and reports the most heap it took at
// once and kept, and fails the benchmark when it is over budget.
template <typename Reset, typename Step>
void Measure(benchmark::State& state, Reset reset, Step step) {
    using Clock = std::chrono::steady_clock;
    double peak = 0;
    double held = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        const long long before = g_heapBytes;
        g_heapPeak = before;
        const auto start = Clock::now();
        step();
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        peak = std::max(peak, static_cast<double>(g_heapPeak - before) / kMiB);
        held = std::max(held, static_cast<double>(g_heapBytes - before) / kMiB);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["held_MiB"] = held;
    if (peak > kMaxHeapMiB) state.SkipWithError("the knowledge files took more than 256 MiB");
    if (slowest > kMaxSeconds) state.SkipWithError("one step took more than two seconds");
}

void ForgetQuestions() {
    g_questionList = QnaList();
    PublishQuestions();
}

// Both question files as the refresh worker loads them, and the published copy the solver reads.
// With range(0) set "questionsprimary.txt" is as bad as "questions.txt"; otherwise it is missing.
void BM_LoadWorstQuestionFiles(benchmark::State& state) {
    const ProgramFolder folder;
    const std::string worst = WorstFile("a\nb\n", kMaxQuestionFileBytes);
    folder.Write("questions.txt", worst);
    if (state.range(0)) folder.Write("questionsprimary.txt", worst);
    GameScreen screen;
    Measure(state, ForgetQuestions, [&] {
        screen.LoadQuestions(true);
        benchmark::DoNotOptimize(screen.LoadQuestions(false));
    });
    state.counters["records"] = static_cast<double>(g_questionList.size());
    ForgetQuestions();
}
BENCHMARK(BM_LoadWorstQuestionFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A lookup of a hash that the file does not list, as every tick makes while no name is known.
// range(0): 0 for line ends only, 1 for lines that hold a colon and "0x" (so that neither lookup
// stops early); range(1): 1 for the difference screen's lookup.
void BM_LookUpInWorstPictureNames(benchmark::State& state) {
    const ProgramFolder folder;
    folder.Write("mps.txt", WorstFile(state.range(0) ? "a:0x\n" : "\n", kMaxPictureNameFileBytes));
    const bool stopAtLineWithoutHash = state.range(1) != 0;
    // The first lookup reads the file; the others use what it read.
    Measure(
        state, [] {},
        [&] { benchmark::DoNotOptimize(FindPictureName("0x00000001", stopAtLineWithoutHash)); });
}
BENCHMARK(BM_LookUpInWorstPictureNames)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The refresh's checks of downloads as large as the caps allow, in their format.
void BM_CheckWorstDownloads(benchmark::State& state) {
    const ProgramFolder folder;
    const std::string questions =
        folder.Write("questions.txt", WorstFile("a:spotdiff\n(1,2)\n", kMaxQuestionFileBytes));
    const std::string pictures =
        folder.Write("mps.txt", WorstFile("a:0x0000000a\n", kMaxPictureNameFileBytes));
    Measure(
        state, [] {},
        [&] {
            benchmark::DoNotOptimize(IsQuestionFile(questions));
            benchmark::DoNotOptimize(IsPictureNameFile(pictures));
        });
}
BENCHMARK(BM_CheckWorstDownloads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
