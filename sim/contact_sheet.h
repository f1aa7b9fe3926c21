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

// The pictures halved (each 2 x 2 block averaged) in rows of `columns`, captions above.
Image ContactSheet(const std::vector<SheetCell>& cells, int columns);

// A short name of each of the game's screens, for captions.
std::string ScreenName(int state);

}  // namespace sim
