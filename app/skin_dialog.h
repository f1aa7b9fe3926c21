// The skinned dialog's look: one skin bitmap as the whole background and five status texts in
// white on it. The dialog class itself joins these once the dialog framework is in place.
#pragma once

#include <array>

#include "win/win.h"

inline constexpr int kStatusSlots = 5;
// Rows the collapsed layout cuts off the top of the skin: the picture panel's area.
inline constexpr int kCollapsedOffset = 232;

// Where the five status texts go in a client area of width x height: 0 activity, 1 elapsed
// auto-play time, 2 games, 3 high score, 4 tokens. They follow the bottom edge, so the collapsed
// dialog keeps slots 0 and 1 on its status strip.
std::array<win::RECT, kStatusSlots> StatusTextRects(int width, int height);

// Covers width x height of dc with the skin from its row sourceRow down. Where the area reaches
// beyond the skin (an enlarged window at high resolution) the skin's last column and row are
// drawn outwards, so no pixel is left unpainted.
void PaintSkin(win::HDC dc, win::HBITMAP skin, int width, int height, int sourceRow);
