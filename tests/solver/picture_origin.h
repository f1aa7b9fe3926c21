// Where the solver tests put the picture's anchor, and points given from it.
#pragma once

#include "toolkit/geometry.h"

inline constexpr Point kOrigin{100, 50};

inline Point At(int x, int y) {
    return {kOrigin.x + x, kOrigin.y + y};
}
