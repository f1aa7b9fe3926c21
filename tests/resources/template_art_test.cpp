/*
 * Checks the template bitmaps listed in TemplateTable against the search rules of pixel_matcher.
 * Each template must have its listed size and draw the same way every time. The fixed shapes must
 * have exact colours, while the other templates must swing one channel fully and keep away from
 * near-white and green. Each template is pasted onto plain canvases built by Canvas and Paste,
 * then searched with FindAll for every template: only itself may be found, and only once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "resources/bitmap_registry.h"
#include "resources/drawn_bitmap.h"
#include "resources/pixel_matcher.h"
#include "resources/template_art.h"

namespace {

using desktop::BitmapPixels;
using pixel_matcher::Area;

// The plain white squares and the header line are fixed by the reader; all other templates are
// our own emblems.
bool IsFixedShape(int id) {
    return id == 226 || (id >= 235 && id <= 239);
}

bool IsMarker(int id) {
    return id == 177 || id == 178 || id == 223 || id == 243 || id == 253 || id == 254;
}

// The loosest tolerance at which the reader ever searches the template.
int SearchTolerance(int id) {
    // Ids 223, 243 and 253 are searched at a tolerance of 105 per channel and all others at 35;
    // the wider value also widens the green check below.
    if (id == 223 || id == 243 || id == 253) return 105;
    return 35;
}

BitmapPixels Canvas(int width, int height, win::COLORREF background) {
    BitmapPixels canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(static_cast<size_t>(width) * height, background);
    return canvas;
}

// The image must lie wholly inside the canvas at (left, top), because the index is not clipped.
void Paste(BitmapPixels& canvas, const BitmapPixels& image, int left, int top) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            canvas.pixels[static_cast<size_t>(top + y) * canvas.width + left + x] =
                image.pixels[static_cast<size_t>(y) * image.width + x];
        }
    }
}

TEST(TemplateArt, EveryIdHasItsSizeAndIsDrawnTheSameEveryTime) {
    const std::vector<int> ids = resources::BitmapIds();
    for (const resources::TemplateInfo& info : resources::TemplateTable()) {
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), info.id)) << info.id;
        const BitmapPixels first = Draw(info.id);
        const BitmapPixels second = Draw(info.id);
        EXPECT_EQ(first.width, info.width) << info.id;
        EXPECT_EQ(first.height, info.height) << info.id;
        EXPECT_EQ(first.pixels.size(), static_cast<size_t>(info.width) * info.height);
        EXPECT_EQ(first.pixels, second.pixels) << info.id;
    }
    BitmapPixels unknown;
    // Ids outside the registry make DrawBitmap fail, including negative ones.
    EXPECT_FALSE(resources::DrawBitmap(1, unknown));
    EXPECT_FALSE(resources::DrawBitmap(-5, unknown));
}

TEST(TemplateArt, FixedShapesAreExactly) {
    const BitmapPixels header = Draw(226);
    EXPECT_EQ(header.width, 46);
    EXPECT_EQ(header.height, 1);
    for (win::COLORREF c : header.pixels)
        EXPECT_EQ(c, 0x00FEFEFEu);
    // Ids 235 to 239 are squares whose side shrinks by one per id, from 7 down to 3, and every
    // pixel is exact white.
    for (int id = 235, side = 7; id <= 239; ++id, --side) {
        const BitmapPixels square = Draw(id);
        EXPECT_EQ(square.width, side);
        EXPECT_EQ(square.height, side);
        for (win::COLORREF c : square.pixels)
            EXPECT_EQ(c, 0x00FFFFFFu);
    }
}

std::vector<int> TemplateIds() {
    std::vector<int> ids;
    for (const resources::TemplateInfo& info : resources::TemplateTable())
        ids.push_back(info.id);
    return ids;
}

TEST(TemplateArt, OwnTemplatesSwingFullyInOneChannelAndStayOffNearWhite) {
    for (int id : TemplateIds()) {
        if (IsFixedShape(id)) continue;
        const BitmapPixels image = Draw(id);
        bool fullSwing = false;
        // At least one channel, at shift 0, 8 or 16, must reach both 0 and 255 within the image.
        for (int shift = 0; shift < 24; shift += 8) {
            bool low = false;
            bool high = false;
            for (win::COLORREF c : image.pixels) {
                low = low || ((c >> shift) & 0xFF) == 0;
                high = high || ((c >> shift) & 0xFF) == 255;
            }
            fullSwing = fullSwing || (low && high);
        }
        EXPECT_TRUE(fullSwing) << id;
        for (win::COLORREF c : image.pixels) {
            // No pixel may lie within 1 of 0x00FEFEFE in every channel, which means no pixel may
            // have all three channels between 253 and 255.
            EXPECT_FALSE(pixel_matcher::Near(c, 0x00FEFEFE, 1)) << id;
        }
    }
}

TEST(TemplateArt, MarkersHoldNothingNearTheGreenOfTheCrossingOut) {
    for (int id : TemplateIds()) {
        if (!IsMarker(id)) continue;
        for (win::COLORREF c : Draw(id).pixels) {
            // Near compares each channel with the crossing-out green; at tolerance 105, a pixel of
            // R 100, G 150, B 100 is within range and fails.
            EXPECT_FALSE(pixel_matcher::Near(c, 0x0000FF00, SearchTolerance(id))) << id;
            const bool greenish =
                win::GetGValue(c) > 100 && win::GetRValue(c) < 150 && win::GetBValue(c) < 150;
            EXPECT_FALSE(greenish) << id;
        }
    }
}

// Each template drawn on the backgrounds the game uses is found once, where it lies, and no
// other template is found on it: covers the normal and hover faces and the overlapping
// buttons of the question screen.
TEST(TemplateArt, TemplatesAreMutuallyUnmatchable) {
    const std::vector<win::COLORREF> backgrounds = {0x00000000, 0x00FFFFFF, 0x00808080,
                                                    0x00212121, 0x0000FFFF, 0x00F6F7F6};
    std::vector<int> ids;
    for (int id : TemplateIds()) {
        if (!IsFixedShape(id)) ids.push_back(id);
    }
    for (int shown : ids) {
        const BitmapPixels image = Draw(shown);
        for (win::COLORREF background : backgrounds) {
            // Forty pixels of background on each side let every other template be tried at offsets
            // around and across the pasted one.
            BitmapPixels canvas = Canvas(image.width + 80, image.height + 80, background);
            Paste(canvas, image, 40, 40);
            const Area all{0, 0, canvas.width - 1, canvas.height - 1};
            for (int searched : ids) {
                const BitmapPixels pattern = Draw(searched);
                // Template 988 is searched with 15% of its pixels allowed to differ.
                const int fuzzy = searched == 988 ? 15 : 0;
                const auto found =
                    pixel_matcher::FindAll(canvas, pattern, all, SearchTolerance(searched), fuzzy);
                if (searched == shown) {
                    ASSERT_EQ(found.size(), 1u) << shown;
                    // The match centre is the top-left corner plus half the size, so a 23 by 23
                    // template pasted at 40 is found at (51, 51).
                    EXPECT_EQ(found[0].x, 40 + image.width / 2);
                    EXPECT_EQ(found[0].y, 40 + image.height / 2);
                } else {
                    EXPECT_TRUE(found.empty()) << searched << " found on " << shown;
                }
            }
        }
    }
}

TEST(TemplateArt, HoverFacesDifferFromTheirNormalFaceInEveryColouredPixel) {
    const std::vector<std::pair<int, int>> faces = {{172, 175}, {229, 230}, {173, 174},
                                                    {193, 194}, {195, 196}, {232, 233}};
    for (const auto& [normal, hover] : faces) {
        const BitmapPixels a = Draw(normal);
        const BitmapPixels b = Draw(hover);
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            // Pixels that are exactly 0 are skipped; every other pixel of the normal face must
            // change on hover.
            if (a.pixels[i] != 0) {
                EXPECT_NE(a.pixels[i], b.pixels[i]) << normal;
            }
        }
    }
}

}  // namespace
