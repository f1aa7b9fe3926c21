// The program's icons and its hand cursor, served by LoadIconA, LoadImageA and LoadCursorA.
#pragma once

#include <vector>

#include "desktop/desktop.h"

namespace resources {

inline constexpr int kProgramIcon = 128;
inline constexpr int kPlaySoundIcon = 133;
inline constexpr int kBrowseIcon = 134;
// A pointing hand for the skin's buttons, 32 x 32.
inline constexpr int kHandCursor = 106;
// The tip of the hand's index finger.
inline constexpr win::POINT kHandCursorHotSpot{11, 1};

// The icon and cursor ids DrawIcon knows, in ascending order.
std::vector<int> IconIds();

// Fills out with the picture of an icon at 16 or 32 pixels, or of the cursor at 32; false for
// any other id or size. Edges are drawn smooth and then cut at half coverage, as the platform
// keeps one bit of transparency per pixel.
bool DrawIcon(int id, int size, desktop::IconPixels& out);

}  // namespace resources
