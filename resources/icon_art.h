// The program's icons and its hand cursor: pixels with an alpha channel and a hot spot.
#pragma once

#include <optional>
#include <vector>

#include "win/types.h"

namespace resources {

inline constexpr int kProgramIcon = 128;
inline constexpr int kPlaySoundIcon = 133;
inline constexpr int kBrowseIcon = 134;

struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<win::COLORREF> pixels;  // top-down
    std::vector<unsigned char> alpha;   // 0 transparent .. 255 opaque, per pixel
    win::POINT hotSpot{0, 0};           // a cursor's active pixel; an icon's is its centre
};

// The icon ids DrawIcon knows, in ascending order.
std::vector<int> IconIds();

// The icon at `size` x `size` pixels (16 and 32 are drawn with care, 12 to 64 are served);
// nothing for an unknown id or size.
std::optional<IconPixels> DrawIcon(int id, int size);

// A pointing hand, 32 x 32, its hot spot on the tip of the index finger.
IconPixels DrawHandCursor();

}  // namespace resources
