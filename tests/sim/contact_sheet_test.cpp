#include "sim/contact_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/host/photographer.h"
#include "sim/pixel_font.h"

namespace {

TEST(ContactSheetTest, AHalvedRegionAveragesEachTwoByTwoBlockWithBlackOutsideThePicture) {
    sim::Image picture = sim::MakeImage(4, 3, 0);
    // Rows of blue 40, 80, 120 and 200 over red 4, 8, 12, 16 by column.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            sim::SetPixel(picture, x, y, win::RGB(4 * (x + 1), 0, y == 2 ? 200 : 40 * (y + 1)));
    }
    const sim::Image inside = sim::Halved(picture, {0, 0, 3, 1});
    ASSERT_EQ(inside.width, 2);
    ASSERT_EQ(inside.height, 1);
    EXPECT_EQ(inside.pixels, (std::vector<win::COLORREF>{win::RGB(6, 0, 60), win::RGB(14, 0, 60)}));
    // Half of each block below the picture's last row is black.
    const sim::Image edge = sim::Halved(picture, {2, 2, 3, 3});
    EXPECT_EQ(edge.pixels, (std::vector<win::COLORREF>{win::RGB(7, 0, 100)}));
}

// The sheet's font has capitals, figures and a few signs only: a caption written with anything
// else would lose it.
TEST(ContactSheetTest, EveryPhotographsCaptionIsDrawnWhole) {
    for (int state = 1; state <= 14; ++state) {
        for (const bool collapsed : {false, true}) {
            const std::string caption = PhotographCaption(state, collapsed);
            for (const char c : caption) {
                if (c == ' ') continue;
                sim::Image glyph = sim::MakeImage(sim::kFontAdvance, sim::kFontHeight, 0);
                sim::DrawText(glyph, 0, 0, std::string(1, c), 0xFFFFFF);
                EXPECT_TRUE(std::count(glyph.pixels.begin(), glyph.pixels.end(), 0xFFFFFFu) > 0)
                    << "'" << c << "' of " << caption;
            }
        }
    }
    EXPECT_EQ(PhotographCaption(4, true), "4  QUESTION - COLLAPSED");
}

}  // namespace
