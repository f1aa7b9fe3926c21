// The solver's program-wide state besides the hint points: the busy flag, the points the first
// pass has placed, and the snapshots by which a change of its inputs is recognised.
#pragma once

#include <atomic>
#include <cstddef>

#include "screen/flag_string.h"
#include "screen/main_type.h"
#include "screen/point_lists.h"
#include "toolkit/geometry.h"
#include "ui/cstring.h"

// A solver worker runs. The worker clears it (release) as its last act, after its result is
// applied; a reader that loads it clear (acquire) sees that result.
extern std::atomic<bool> g_thinking;

// Guarded by the hint lock (screen/hint_state.h), like the hint points.
extern PointList g_foundPoints;
// The last run on this spot-the-difference picture found it in the records, but none of them
// gave a usable point.
extern bool g_knownDifferencesUnusable;

// Dialog thread only.
extern Point g_lastMarkerPoint;
// The picture that the difference cursor and its cycle count for.
extern ui::CString g_differencesPicture;
extern FlagString g_solverFlags;
extern KeyList g_solverScreenKeys;
extern MainTypeList g_solverMainTypes;
extern ui::CString g_lastSolvedPicture;
extern FlagString g_lastSolvedFlags;
extern KeyList g_lastSolvedScreenKeys;
extern MainTypeList g_lastSolvedMainTypes;
// Only the number of records is compared, so only the number is kept.
extern std::size_t g_lastSolvedQuestions;

// True when the lengths differ or some index holds records or texts that differ.
bool PointListsDiffer(const MainTypeList& a, const MainTypeList& b);
bool StringListsDiffer(const KeyList& a, const KeyList& b);
