// The hint points and the cursors through which the solver offers them one per run; the click
// on hint point 0 advances the cursors.
//
// The dialog thread and the solver worker share this state: the worker applies its result under
// the hint lock, and the dialog thread reads and writes it under the same lock whenever a worker
// may run. Every write of the dialog thread that a worker result must not undo (clearing the
// hints, a hint of its own, a cursor step) is a decision: it moves the generation on, and a
// result computed before it is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "toolkit/geometry.h"

constexpr int kHintPointCount = 60;
using HintPoints = std::array<Point, kHintPointCount>;
// Every point (-1, -1), the mark of an empty hint point.
HintPoints EmptyHintPoints();

extern HintPoints g_hintPoints;
extern bool g_hintUsed;
extern int g_magnifierCursor;
extern int g_differenceCursor;
extern bool g_magnifierHintsActive;
extern bool g_differencesCycled;
// The difference cursor at the first known-difference hint since the game was located; -1 none.
extern int g_differenceFirst;
// Counts the decisions; read and written under the hint lock.
extern std::uint64_t g_hintGeneration;

// Holds the hint lock for one short read or write.
[[nodiscard]] std::unique_lock<std::mutex> LockHints();
// Holds the hint lock for a decision of the dialog thread.
[[nodiscard]] std::unique_lock<std::mutex> DecideHints();

// Empties every hint point and clears g_hintUsed; a decision.
void ClearHintPoints();
// Forgets where the cycle of known differences began; a decision when there was one.
void ForgetDifferenceCycle();
