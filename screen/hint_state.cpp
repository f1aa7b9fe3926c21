/*
 * Holds the shared hint state and its one mutex. DecideHints takes the lock and moves the
 * generation on in one step, so a worker result computed before the decision is seen as stale.
 */
#include "screen/hint_state.h"

HintPoints EmptyHintPoints() {
    HintPoints points;
    points.fill(Point{-1, -1});
    return points;
}

HintPoints g_hintPoints = EmptyHintPoints();
bool g_hintUsed = false;
int g_magnifierCursor = 0;
int g_differenceCursor = 0;
bool g_magnifierHintsActive = false;
bool g_differencesCycled = false;
int g_differenceFirst = -1;
std::uint64_t g_hintGeneration = 0;

namespace {

std::mutex g_hintMutex;

}  // namespace

std::unique_lock<std::mutex> LockHints() {
    return std::unique_lock(g_hintMutex);
}

std::unique_lock<std::mutex> DecideHints() {
    std::unique_lock lock(g_hintMutex);
    ++g_hintGeneration;
    return lock;
}

void ClearHintPoints() {
    const auto decision = DecideHints();
    g_hintPoints = EmptyHintPoints();
    g_hintUsed = false;
}

void ForgetDifferenceCycle() {
    const auto lock = LockHints();
    // With no cycle start recorded there is nothing to forget, and the generation stays as it was.
    if (g_differenceFirst == -1) return;
    ++g_hintGeneration;
    g_differenceFirst = -1;
}
