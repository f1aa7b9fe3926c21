#include "sim/figures.h"

#include <string>

#include "sim/pixel_font.h"

namespace sim {

void DrawFigures(Image& image, const Box& rect, int value, int /*fontSet*/, win::COLORREF ink,
                 win::COLORREF background) {
    FillBox(image, rect, background);
    const int top = rect.top + (rect.Height() - kFontHeight) / 2;
    DrawText(image, rect.left + 3, top, std::to_string(value), ink);
}

}  // namespace sim
