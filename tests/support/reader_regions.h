// The reader's searches over the regions around the anchor that the analysis gives them.
#pragma once

#include "screen/game_screen.h"
#include "screen/screen_regions.h"
#include "ui/cstring.h"

// Screen 10: g_markerPoints.
inline void CollectDoorMarkers(GameScreen& screen) {
    const Rect r = FromAnchor(screen.Anchor(), kDoorMarkerArea);
    screen.CollectMarkers(r.left, r.top, r.right, r.bottom);
}

// Screen 8: g_markerPointsB.
inline void CollectMapMarkers(GameScreen& screen) {
    const Rect r = FromAnchor(screen.Anchor(), kMapMarkerArea);
    screen.CollectMarkersB(r.left, r.top, r.right, r.bottom);
}

// Screen 11: g_textLineRects.
inline void FindListLines(GameScreen& screen) {
    const Rect r = FromAnchor(screen.Anchor(), kObjectListArea);
    screen.FindTextLines(r.left, r.top, r.right, r.bottom);
}

inline ui::CString HashAroundAnchor(GameScreen& screen, Rect fromAnchor) {
    const Rect r = FromAnchor(screen.Anchor(), fromAnchor);
    return screen.HashRegion(r.left, r.top, r.right, r.bottom);
}
