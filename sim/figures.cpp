#include "sim/figures.h"

#include <string>

#include "toolkit/glyph_decoder.h"

namespace sim {

void DrawFigures(Image& image, const Box& rect, int value, int fontSet, win::COLORREF ink,
                 win::COLORREF background) {
    FillBox(image, rect, background);
    const std::vector<int> sizes = FontSizes(fontSet);
    if (sizes.empty()) return;
    // The largest figures the reader knows that fit the box, as a game shrinks long numbers;
    // each figure brings its own blank side columns.
    const std::string text = std::to_string(value);
    std::vector<std::string> rows;
    for (int size : sizes) {
        rows = GlyphTextRows(fontSet, size, text);
        if (!rows.empty() && 2 + static_cast<int>(rows.front().size()) <= rect.Width()) break;
    }
    const int top = rect.top + (rect.Height() - static_cast<int>(rows.size())) / 2;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] != '#') continue;
            const int px = rect.left + 2 + static_cast<int>(x);
            const int py = top + static_cast<int>(y);
            if (rect.Contains(px, py)) SetPixel(image, px, py, ink);
        }
    }
}

}  // namespace sim
