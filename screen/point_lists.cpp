/*
 * Defines the shared lists, empty at start, and a "no click" point.
 */
#include "screen/point_lists.h"

PointList g_markerPoints;
PointList g_markerPointsB;
PointList g_differencePoints;
PointList g_clickedPoints;
Point g_lastClickPoint{-1, -1};
RectList g_textLineRects;
KeyList g_screenKeys;
