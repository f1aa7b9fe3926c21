/*
 * Defines the solver's shared state and two comparisons that tell whether a snapshot list changed
 * since the last solve.
 */
#include "solver/solver_state.h"

#include <algorithm>

std::atomic<bool> g_thinking{false};

PointList g_foundPoints;
bool g_knownDifferencesUnusable = false;

Point g_lastMarkerPoint{0, 0};
ui::CString g_differencesPicture;
FlagString g_solverFlags;
KeyList g_solverScreenKeys;
MainTypeList g_solverMainTypes;
ui::CString g_lastSolvedPicture;
FlagString g_lastSolvedFlags;
KeyList g_lastSolvedScreenKeys;
MainTypeList g_lastSolvedMainTypes;
std::size_t g_lastSolvedQuestions = 0;

bool PointListsDiffer(const MainTypeList& a, const MainTypeList& b) {
    // Four-iterator std::equal returns false on lengths that differ; entries compare only by x and
    // y through PointsEqual.
    return !std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const mainType& p, const mainType& q) { return PointsEqual(p.x, p.y, q.x, q.y); });
}

bool StringListsDiffer(const KeyList& a, const KeyList& b) {
    return a != b;
}
