// Writes pictures of the simulated screen as PNG files.
#pragma once

#include <string>
#include <vector>

#include "win/types.h"

namespace sim {

// Top-down COLORREF pixels, width x height of them. The file appears only when complete: it is
// written beside its final name and renamed into place. False on any failure, leaving no file.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<win::COLORREF>& pixels);

}  // namespace sim
