// Benchmarks report `per_copy`: their time per iteration divided by the time of one plain copy
// of the same data (the pixels, or the list the work reads), which compares across machines.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "win/win.h"

// Seconds for one call of `copy`, averaged over enough calls to be stable.
template <typename Copy>
double SecondsPer(Copy copy) {
    using Clock = std::chrono::steady_clock;
    int copies = 0;
    const auto start = Clock::now();
    do {
        copy();
        benchmark::ClobberMemory();
        ++copies;
    } while (Clock::now() - start < std::chrono::milliseconds(50));
    return std::chrono::duration<double>(Clock::now() - start).count() / copies;
}

// Seconds for one memcpy of `bytes` bytes.
inline double SecondsPerCopy(std::size_t bytes) {
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes);
    return SecondsPer([&] {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
    });
}

// Runs `body` for every iteration and reports its time against one copy that takes `copy`
// seconds.
template <typename Body>
void RunAgainst(benchmark::State& state, double copy, Body body) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state)
        body();
    const double each =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["per_copy"] = each / copy;
}

// The same against one memcpy of `bytes` bytes.
template <typename Body>
void RunAgainstCopy(benchmark::State& state, std::size_t bytes, Body body) {
    RunAgainst(state, SecondsPerCopy(bytes), body);
}

// Bytes of one plain copy of a window's snapshot, as the screen format holds it (4 per pixel).
inline std::size_t SnapshotBytes(win::HWND window) {
    win::RECT r;
    win::GetWindowRect(window, &r);
    return static_cast<std::size_t>(r.right - r.left + 1) * (r.bottom - r.top + 1) * 4;
}
