// Action ids: 0-19 click inside button rectangle i, 23 clicks hint point 0.
#pragma once

#include <vector>

using ActionList = std::vector<int>;

constexpr int kHintAction = 23;
