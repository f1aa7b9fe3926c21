// The game's own small capital letters for titles, captions and the object lists.
#pragma once

#include <string_view>

#include "sim/image.h"

namespace sim {

constexpr int kFontHeight = 7;
constexpr int kFontAdvance = 6;

int TextWidth(std::string_view text, int scale = 1);
// Draws text with its top-left at (x, y); every ink pixel gets exactly colour. Characters the
// font lacks are left blank.
void DrawText(Image& image, int x, int y, std::string_view text, win::COLORREF colour,
              int scale = 1);
// Centred on column cx.
void DrawTextCentred(Image& image, int cx, int y, std::string_view text, win::COLORREF colour,
                     int scale = 1);

}  // namespace sim
