// The regions of the picture and marker screens that the analysis reads, relative to the anchor.
#pragma once

#include "toolkit/geometry.h"

// State 8: the map with its markers, also the panel's view.
constexpr Rect kMapMarkerArea{-382, -522, 393, 13};
// State 9: the region whose hash names the picture, and the picture a hint point must lie in.
constexpr Rect kDifferenceHashRegion{92, -45, 119, 23};
constexpr Rect kDifferencePictureRect{73, -277, 405, 322};
// State 10: the doors with their markers.
constexpr Rect kDoorMarkerArea{-152, 52, -57, 288};
// State 11: the region whose hash names the picture, the list of objects to find, and the picture.
constexpr Rect kObjectHashRegion{24, 199, 36, 231};
constexpr Rect kObjectListArea{-113, 163, 3, 477};
constexpr Rect kObjectPictureRect{16, -50, 675, 549};

inline Rect FromAnchor(Point anchor, Rect offsets) {
    return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right,
            anchor.y + offsets.bottom};
}
