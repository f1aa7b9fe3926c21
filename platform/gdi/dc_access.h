// Where drawing on a DC lands and what reading from it sees. The caller holds Mutex().
#pragma once

#include <optional>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

// Drawing goes to the memory DC's bitmap, or to the window's own surface (the desktop's for the
// screen DC), clipped to the DC's area.
struct DrawTarget {
    Bitmap* bitmap = nullptr;
    int originX = 0;  // DC coordinates + origin = bitmap coordinates
    int originY = 0;
    win::RECT clip{};  // bitmap coordinates

    bool Inside(int x, int y) const;
    void Put(int x, int y, win::COLORREF color) const;  // DC coordinates, clipped
    win::COLORREF Peek(int x, int y) const;             // DC coordinates, inside only
};
std::optional<DrawTarget> DrawTargetOf(State& state, const Dc& dc);

// Pixels of an area of a DC, top-down. A window or screen DC reads the composite screen, so
// whatever covers the window shows; anything outside the bitmap or the window's visible part
// reads black. A monochrome bitmap reads as black (0) and white (0xFFFFFF).
struct PixelArea {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<win::COLORREF> pixels;
    const win::COLORREF& At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};
PixelArea ReadArea(const State& state, const Dc& dc, const win::RECT& area);
// ReadArea of a window or screen DC written straight into a true-colour bitmap (24 or 32 bits),
// the area's top-left at (x, y), which the whole area must fit in from there: what the pixels
// would be if they were read and then written. False, with nothing written, for a memory DC or
// any other bitmap.
bool CopyScreenArea(const State& state, const Dc& dc, const win::RECT& area, Bitmap& target, int x,
                    int y);
// Nullopt outside the DC's bitmap or visible area.
std::optional<win::COLORREF> ReadPixel(const State& state, const Dc& dc, int x, int y);

}  // namespace desktop::detail
