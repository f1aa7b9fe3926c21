// The picture panel's marks on the hint points, red on white; white is transparent.
#pragma once

#include "desktop/desktop.h"

namespace resources {

inline constexpr int kPointerMark = 158;
inline constexpr int kDotMark = 202;
inline constexpr int kMarkSize = 23;
// The pixel of each mark that lands on the hint point.
inline constexpr win::POINT kPointerHotSpot{12, 12};
inline constexpr win::POINT kDotCentre{10, 10};

// An arrow whose tip is the hot spot, pointing up and to the left.
desktop::BitmapPixels DrawPointerMark();
// A round dot centred on its centre pixel, for crowded pictures.
desktop::BitmapPixels DrawDotMark();

}  // namespace resources
