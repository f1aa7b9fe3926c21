// The numbers of the end screens, drawn in the figures the reader's digit table describes.
#pragma once

#include "sim/geometry.h"
#include "sim/image.h"

namespace sim {

// Fills rect with background and draws value in ink, left-aligned with a margin and centred
// vertically, with blank columns before, between and after the figures. fontSet is 2001 or 2004.
void DrawFigures(Image& image, const Box& rect, int value, int fontSet, win::COLORREF ink,
                 win::COLORREF background);

}  // namespace sim
