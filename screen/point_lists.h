// Points and rectangles that the screen reader collects and the solver and player use.
#pragma once

#include <vector>

#include "toolkit/geometry.h"
#include "ui/cstring.h"

using PointList = std::vector<Point>;
using RectList = std::vector<Rect>;
using KeyList = std::vector<ui::CString>;

// Marks of screen 10 and screen 8, and the computed differences of screen 9 (at most 60).
extern PointList g_markerPoints;
extern PointList g_markerPointsB;
extern PointList g_differencePoints;
// Hint point 0 of every played hint action, clicked or not; emptied when the game is lost.
extern PointList g_clickedPoints;
// The last hint point clicked; (-1, -1) none.
extern Point g_lastClickPoint;

// The text-line rectangles of the last hidden-object screen read, top line first.
extern RectList g_textLineRects;
// The keys of the current screen: the signatures of the object list's lines, "mgnfyglss" or
// "spotdiff". Dialog thread only; the solver reads the copy that the analysis publishes.
extern KeyList g_screenKeys;
// The keys that stand for what a screen shows instead of a text line's signature, on the screen
// and in the question records alike.
inline constexpr char kMagnifierKey[] = "mgnfyglss";
inline constexpr char kSpotDifferenceKey[] = "spotdiff";
