// The halftone stretch: every destination pixel is the average of the source area it covers,
// each source pixel weighted by how much of it lies under the destination pixel.
#pragma once

#include <vector>

#include "win/types.h"

namespace desktop::detail {

// Top-down pixels of sourceWidth x sourceHeight resampled to width x height (all positive),
// each channel rounded to the nearest value.
std::vector<win::COLORREF> AreaAverage(const std::vector<win::COLORREF>& source, int sourceWidth,
                                       int sourceHeight, int width, int height);

}  // namespace desktop::detail
