#include "screen/hint_state.h"

std::array<Point, kHintPointCount> g_hintPoints = [] {
    std::array<Point, kHintPointCount> points;
    points.fill(Point{-1, -1});
    return points;
}();
bool g_hintUsed = false;
int g_magnifierCursor = 0;
int g_differenceCursor = 0;
bool g_magnifierHintsActive = false;
bool g_differencesCycled = false;
int g_differenceFirst = -1;

void ClearHintPoints() {
    g_hintPoints.fill(Point{-1, -1});
    g_hintUsed = false;
}
