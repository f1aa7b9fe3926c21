// The screen as the composite of the desktop and every shown window. The caller holds Mutex().
#pragma once

#include <cstddef>
#include <vector>

#include "desktop/state.h"

namespace desktop::detail {

// Top-down COLORREF pixels of a screen area; pixels outside the screen are black.
std::vector<win::COLORREF> Compose(const State& state, const win::RECT& area);
// The same into rows of `stride` pixels that the caller has cleared to black.
void ComposeInto(const State& state, const win::RECT& area, win::COLORREF* out, std::size_t stride);
// The same straight into a true-colour bitmap (24 or 32 bits), the area's top-left at (x, y),
// from where the whole area must fit in it; pixels that no window shows become black.
void ComposeIntoBitmap(const State& state, const win::RECT& area, Bitmap& target, int x, int y);

}  // namespace desktop::detail
