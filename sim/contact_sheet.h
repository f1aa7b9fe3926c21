// One picture of many screens side by side, for the documentation.
#pragma once

#include <string>
#include <vector>

#include "sim/image.h"

namespace sim {

struct SheetCell {
    std::string caption;
    Image picture;
};

// A region of a picture (inclusive) at half its size, each 2 x 2 block averaged; pixels
// outside the picture count as black.
Image Halved(const Image& picture, const Box& region);
// The pictures in rows of `columns`, each with its caption above.
Image ContactSheet(const std::vector<SheetCell>& cells, int columns);

// A short name of each of the game's screens, for captions.
std::string ScreenName(int state);

}  // namespace sim
