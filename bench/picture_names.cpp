// Looking up a hash that "mps.txt" does not list, as every tick does while no picture name is
// known, in a file of 5,000 lines. Each lookup is reported against one plain read of the file
// (`per_read`); a tick must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "desktop/desktop.h"
#include "screen/picture_names.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kLines = 5000;
constexpr const char* kUnlisted = "0x00000001";

// Lines as the refresh writes them: a name, a colon and two hash texts.
std::string PictureNames() {
    std::string text;
    char line[64];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof(line), "picture-%04d:0x%08x,0x%08x\r\n", i, 0x10000000u + i,
                      0x20000000u + i);
        text += line;
    }
    return text;
}

// Seconds for one read of the whole file into memory, averaged over enough reads to be stable.
double SecondsPerRead(const std::string& path) {
    using Clock = std::chrono::steady_clock;
    int reads = 0;
    const auto start = Clock::now();
    do {
        std::ifstream in(path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        benchmark::DoNotOptimize(text.data());
        ++reads;
    } while (Clock::now() - start < std::chrono::milliseconds(50));
    return std::chrono::duration<double>(Clock::now() - start).count() / reads;
}

void LookUpUnlistedHash(benchmark::State& state, bool stopAtLineWithoutHash) {
    desktop::Reset();
    const TempDir dir;
    desktop::SetModulePath(dir.File("Tandry.exe"));
    const std::string path = dir.Write("mps.txt", PictureNames());
    // Written at start-up, long before the ticks that look names up.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const double read = SecondsPerRead(path);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPictureName(kUnlisted, stopAtLineWithoutHash));
    const double each =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["per_read"] = each / read;
    desktop::Reset();
}

// The spot-the-difference screen walks the lines while they hold a hash text.
void BM_UnlistedHashOnTheDifferenceScreen(benchmark::State& state) {
    LookUpUnlistedHash(state, true);
}
// The hidden-object screen reads every line.
void BM_UnlistedHashOnTheObjectScreen(benchmark::State& state) {
    LookUpUnlistedHash(state, false);
}

BENCHMARK(BM_UnlistedHashOnTheDifferenceScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnlistedHashOnTheObjectScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
