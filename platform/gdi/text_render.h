// Glyphs onto a bitmap: the one place where text meets pixels. The caller holds Mutex().
#pragma once

#include <string>
#include <string_view>

#include "gdi/dc_access.h"
#include "gdi/font_engine.h"

namespace desktop::detail {

// The text as shown: an '&' marks the next character and "&&" stands for one '&'.
std::string WithoutPrefixes(std::string_view text);

// One line with its top-left corner at (x, top) in the target's coordinates, blended in `color`
// by each glyph's coverage (on a monochrome bitmap, set where it is at least half), clipped to
// `bounds` (the same coordinates) and to the target.
void RenderLine(const DrawTarget& target, const SizedFont& font, std::string_view text, int x,
                int top, const win::RECT& bounds, win::COLORREF color);

}  // namespace desktop::detail
