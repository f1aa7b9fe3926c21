// Bitmap 156, the main dialog's skin: the background of the whole dialog, of the picture panel
// that copies its piece of it, and, from row 232 down, of the collapsed dialog.
#pragma once

#include <array>

#include "desktop/desktop.h"

namespace resources {

inline constexpr int kSkinBitmap = 156;
inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;
// The collapsed dialog paints the skin from this row down.
inline constexpr int kCollapsedTop = 232;

// What the dialog lays over the skin, in its client coordinates (right and bottom exclusive).
struct SkinRect {
    int left;
    int top;
    int right;
    int bottom;
};
inline constexpr SkinRect kPanelRect{8, 11, 228, 191};
// Where the panel draws the game's view: its origin (1, 6) and at most 210 x 160.
inline constexpr SkinRect kViewRect{9, 17, 219, 177};
inline constexpr int kButtonWidth = 99;
inline constexpr int kButtonHeight = 29;
// Show Hint, Play Hint, AutoPlay, Collapse.
inline constexpr std::array<SkinRect, 4> kButtonRects = {{
    {11, 237, 11 + kButtonWidth, 237 + kButtonHeight},
    {11, 267, 11 + kButtonWidth, 267 + kButtonHeight},
    {117, 237, 117 + kButtonWidth, 237 + kButtonHeight},
    {117, 267, 117 + kButtonWidth, 267 + kButtonHeight},
}};
// The status slots 0-4 of the full dialog: activity, elapsed time, games, high score, tokens.
inline constexpr std::array<SkinRect, 5> kStatusRects = {{
    {9, 309, 152, 326},
    {168, 309, 227, 324},
    {9, 190, 111, 203},
    {112, 190, 222, 203},
    {9, 206, 222, 221},
}};

desktop::BitmapPixels DrawSkin();

}  // namespace resources
