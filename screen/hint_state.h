// The hint points and the cursors through which the solver offers them one per run; the click
// on hint point 0 advances the cursors.
#pragma once

#include <array>

#include "toolkit/geometry.h"

constexpr int kHintPointCount = 60;
// (-1, -1) marks an empty hint point.
extern std::array<Point, kHintPointCount> g_hintPoints;
extern bool g_hintUsed;
extern int g_magnifierCursor;
extern int g_differenceCursor;
extern bool g_magnifierHintsActive;
extern bool g_differencesCycled;
// The difference cursor at the first known-difference hint since the game was located; -1 none.
extern int g_differenceFirst;

// Empties every hint point and clears g_hintUsed.
void ClearHintPoints();
