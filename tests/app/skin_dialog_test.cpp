/*
 * These tests cover the skinned dialog's pure helpers, without a real dialog. StatusTextRects
 * places the five status slots relative to the client area's bottom edge, and TextFontHeight
 * converts points to a pixel height independent of DPI. PaintSkin copies the skin bitmap from a
 * source offset, stretching the last column and row over any excess. ChooseFace picks a button
 * face from its selected, hover and disabled flags. The painting tests use FaceTest's Canvas and
 * Pixels to read back exactly what was drawn.
 */
#include "app/skin_dialog.h"

#include "app/bitmap_btn.h"
#include "tests/app/face_fixture.h"

namespace {

// Compares all four edges of two RECTs, which have no equality operator.
bool Same(const win::RECT& a, const win::RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(StatusTexts, FollowTheBottomEdge) {
    // The full client area is 227 by 328. The activity and time slots sit 19 and 4 pixels above
    // the bottom (309 and 324 against 328), and the time slot runs to the right edge.
    const auto full = StatusTextRects(227, 328);
    const win::RECT expected[] = {{9, 309, 152, 326},
                                  {168, 309, 227, 324},
                                  {9, 190, 111, 203},
                                  {112, 190, 222, 203},
                                  {9, 206, 222, 221}};
    for (int slot = 0; slot < kStatusSlots; ++slot)
        EXPECT_TRUE(Same(full[slot], expected[slot])) << slot;

    // Collapsed, the activity and the time stay on the strip; the tallies fall above the top.
    const auto collapsed = StatusTextRects(227, 96);
    // Collapsing to 96 rows moves every slot up by 232: 309 - 232 = 77. The tallies' bottom at 203
    // becomes -29, above the client area.
    EXPECT_TRUE(Same(collapsed[0], {9, 77, 152, 94}));
    EXPECT_TRUE(Same(collapsed[1], {168, 77, 227, 92}));
    for (int slot = 2; slot < kStatusSlots; ++slot)
        EXPECT_LT(collapsed[slot].bottom, 0);
}

TEST(StatusTexts, TenPointsAreThirteenPixelsOnAnyScreen) {
    for (const int dpi : {96, 120, 144, 192}) {
        // Each DPI starts from a fresh desktop so one setting cannot leak into the next.
        desktop::Reset();
        desktop::SetDpi(dpi);
        EXPECT_EQ(TextFontHeight(10), -13) << dpi;
    }
    // A final reset so later tests do not inherit a DPI of 192.
    desktop::Reset();
}

using SkinPainting = FaceTest;

TEST_F(SkinPainting, ExpandedFromTheTopCollapsedFromRow232) {
    const Pixels skin = Pixels::Pattern(227, 328);
    const BitmapHandle bitmap(BitmapOfPixels(skin));
    // The white background would show through anywhere PaintSkin failed to draw.
    const Canvas expanded(227, 328, 0x00FFFFFF);
    PaintSkin(expanded.dc(), bitmap.get(), 227, 328, {0, 0});
    EXPECT_EQ(expanded.Read().at, skin.at);

    const Canvas collapsed(227, 96, 0x00FFFFFF);
    // Painting 96 rows from source row kCollapsedOffset must match the skin's rows 232 to 327, so
    // that offset is the collapsed strip's first skin row.
    PaintSkin(collapsed.dc(), bitmap.get(), 227, 96, {0, kCollapsedOffset});
    const Pixels painted = collapsed.Read();
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 227; ++x)
            ASSERT_EQ(painted(x, y), skin(x, y + 232)) << x << "," << y;
}

TEST_F(SkinPainting, AnAreaLargerThanTheSkinRepeatsItsLastColumnAndRow) {
    const Pixels skin = Pixels::Pattern(227, 328);
    const BitmapHandle bitmap(BitmapOfPixels(skin));
    for (const int sourceRow : {0, kCollapsedOffset}) {
        // The area is 60 rows taller than what remains of the skin below sourceRow, and 13 columns
        // wider. For sourceRow 0 it is 240 by 388, and pixel (239, 387) must equal skin (226,
        // 327).
        const int height = 328 - sourceRow + 60;
        const Canvas canvas(240, height, 0x00FFFFFF);
        PaintSkin(canvas.dc(), bitmap.get(), 240, height, {0, sourceRow});
        const Pixels painted = canvas.Read();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 240; ++x) {
                const int sx = std::min(x, 226);
                const int sy = std::min(y + sourceRow, 327);
                ASSERT_EQ(painted(x, y), skin(sx, sy)) << x << "," << y << " from " << sourceRow;
            }
        }
    }
}

TEST(ButtonFaces, PressedThenHoverThenDisabled) {
    struct Case {
        bool selected, hover, disabled;
        ButtonFace face;
    };
    // Selected wins over everything, disabled included. Hover wins over disabled (the last case).
    // Disabled shows only when the button is neither selected nor hovered.
    for (const Case& c : {Case{false, false, false, ButtonFace::kNormal},
                          Case{false, true, false, ButtonFace::kHover},
                          Case{true, true, false, ButtonFace::kPressed},
                          Case{true, false, true, ButtonFace::kPressed},
                          Case{false, false, true, ButtonFace::kDisabled},
                          Case{false, true, true, ButtonFace::kHover}})
        EXPECT_EQ(ChooseFace(c.selected, c.hover, c.disabled), c.face)
            << c.selected << c.hover << c.disabled;
}

}  // namespace
