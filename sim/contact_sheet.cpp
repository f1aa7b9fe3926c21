/*
 * Builds one documentation picture out of many screen captures. Halved shrinks a region of a
 * capture by averaging each 2 x 2 block, channel by channel. ContactSheet lays the captions and
 * pictures out in a grid whose cells all take the size of the largest picture. ScreenName gives
 * the caption text for a state number.
 */
#include "sim/contact_sheet.h"

#include <algorithm>
#include <array>

#include "sim/pixel_font.h"

namespace sim {
namespace {

// Spacing between cells and around the sheet's border, in pixels.
constexpr int kGap = 10;
// Height of the caption strip above each picture; the text starts 3 rows into it.
constexpr int kCaptionHeight = 16;

}  // namespace

Image Halved(const Image& picture, const Box& region) {
    const int left = region.left;
    const int top = region.top;
    // An odd extent rounds down, so a region 5 pixels wide gives 2 columns and its last column is
    // dropped.
    Image out = MakeImage((region.right - left + 1) / 2, (region.bottom - top + 1) / 2, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            win::COLORREF mixed = 0;
            // Shifts 0, 8 and 16 take the three colour bytes in turn; the top byte of the result
            // stays zero.
            for (int shift = 0; shift < 24; shift += 8) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += static_cast<int>(
                            (PixelAt(picture, left + 2 * x + dx, top + 2 * y + dy) >> shift) &
                            0xFF);
                    }
                }
                // Integer division truncates: samples 10, 11, 11 and 11 sum to 43, and 43 / 4
                // gives 10.
                mixed |= static_cast<win::COLORREF>(sum / 4) << shift;
            }
            SetPixel(out, x, y, mixed);
        }
    }
    return out;
}

Image ContactSheet(const std::vector<SheetCell>& cells, int columns) {
    // A count below 1 becomes 1, so the divisions below never divide by zero.
    columns = std::max(columns, 1);
    int cellWidth = 0;
    int cellHeight = 0;
    for (const SheetCell& cell : cells) {
        cellWidth = std::max(cellWidth, cell.picture.width);
        cellHeight = std::max(cellHeight, cell.picture.height);
    }
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int pitchX = cellWidth + kGap;
    const int pitchY = cellHeight + kCaptionHeight + kGap;
    // With 3 columns and 100-pixel cells the sheet is 10 + 3 * 110 = 340 wide; an empty list gives
    // zero rows and a sheet 10 rows high.
    Image sheet = MakeImage(kGap + columns * pitchX, kGap + rows * pitchY, win::RGB(34, 38, 48));
    for (int i = 0; i < count; ++i) {
        const int left = kGap + (i % columns) * pitchX;
        const int top = kGap + (i / columns) * pitchY;
        DrawText(sheet, left, top + 3, cells[static_cast<size_t>(i)].caption,
                 win::RGB(230, 232, 240));
        Blit(sheet, cells[static_cast<size_t>(i)].picture, left, top + kCaptionHeight);
    }
    return sheet;
}

std::string ScreenName(int state) {
    static const std::array<const char*, 15> kNames = {
        "",        "TITLE",          "TOPICS",    "RULES",       "QUESTION",
        "RESULTS", "LEVEL DONE",     "BONUS",     "MAP MARKERS", "SPOT THE DIFFERENCE",
        "DOORS",   "HIDDEN OBJECTS", "GAME OVER", "PAUSE",       "READY"};
    // Index 0 and any state outside 1 to 14 give an empty caption.
    return state >= 1 && state <= 14 ? kNames[static_cast<size_t>(state)] : "";
}

}  // namespace sim
