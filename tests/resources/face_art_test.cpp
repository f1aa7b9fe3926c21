/*
 * Measures the drawn art of the button faces, the skin, the marks, the icons and the hand cursor,
 * rather than looking at it. The checks cover sizes and repeatable drawing, the mapping of face
 * ids to captions and states, brightness and greyness per state, the contrast of text on the skin,
 * and the shapes and hot spots of the marks and pointers. Small helpers turn COLORREF pixels into
 * luminance and saturation numbers, averaged or taken as a median over boxes. Every bitmap comes
 * from Draw, which fails the test when an id cannot be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "resources/bitmap_registry.h"
#include "resources/button_faces.h"
#include "resources/drawn_bitmap.h"
#include "resources/icon_art.h"
#include "resources/mark_art.h"
#include "resources/pixel_matcher.h"
#include "resources/skin_art.h"
#include "resources/text_render.h"
#include "support/colours.h"

namespace {

using desktop::BitmapPixels;
using pixel_matcher::PixelAt;
using resources::FaceState;

// Relative luminance as contrast ratios measure it.
double Luminance(win::COLORREF c) {
    // Linearises one sRGB channel: values up to 0.04045 are divided by 12.92 and larger ones
    // follow the 2.4 power curve, so 255 maps to 1.0 and pure white sums to a luminance of 1.0.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(win::GetRValue(c)) + 0.7152 * linear(win::GetGValue(c)) +
           0.0722 * linear(win::GetBValue(c));
}

// Averages over the half-open box, with right and bottom excluded.
double MeanLuminance(const BitmapPixels& image, int left, int top, int right, int bottom) {
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            sum += Luminance(PixelAt(image, x, y));
    }
    return sum / ((right - left) * (bottom - top));
}

// The typical luminance of a region, so that a caption does not count.
double MedianLuminance(const BitmapPixels& image, int left, int top, int right, int bottom) {
    std::vector<double> values;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            values.push_back(Luminance(PixelAt(image, x, y)));
    }
    // nth_element puts the middle value in place without sorting the rest. A 99 by 29 face inset
    // by 3 gives 93 * 23 = 2139 values, and the median is index 1069; an even count takes the
    // upper of the two middle values.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The spread between the strongest and the weakest channel: (200, 100, 50) gives 150, and any grey
// gives 0.
int Saturation(win::COLORREF c) {
    const int r = win::GetRValue(c);
    const int g = win::GetGValue(c);
    const int b = win::GetBValue(c);
    return std::max({r, g, b}) - std::min({r, g, b});
}

TEST(FaceArt, EveryIdServesItsSizeTheSameEveryTime) {
    struct Case {
        int id;
        int width;
        int height;
    };
    std::vector<Case> cases = {{156, 227, 328}, {158, 23, 23}, {202, 23, 23}};
    for (int id : {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149,
                   150, 151, 152, 153, 154, 155, 159, 160, 161, 162, 163, 164}) {
        cases.push_back({id, 99, 29});
    }
    const std::vector<int> ids = resources::BitmapIds();
    for (const Case& c : cases) {
        // binary_search relies on BitmapIds returning its ids sorted in ascending order.
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), c.id)) << c.id;
        const BitmapPixels first = Draw(c.id);
        EXPECT_EQ(first.width, c.width) << c.id;
        EXPECT_EQ(first.height, c.height) << c.id;
        EXPECT_EQ(first.pixels.size(), static_cast<size_t>(c.width) * c.height) << c.id;
        // A second Draw must give identical pixels, so the drawing carries no state from one call
        // to the next.
        EXPECT_EQ(first.pixels, Draw(c.id).pixels) << c.id;
    }
}

TEST(FaceArt, FacesFollowTheButtonTable) {
    struct Row {
        const char* caption;
        int normal;
        int hover;
        int pressed;
        int disabled;
    };
    const std::vector<Row> rows = {
        {"Autoplay", 150, 151, 152, 164},  {"Stop", 153, 154, 155, 159},
        {"Play Hint", 144, 145, 146, 162}, {"Show Hint", 147, 148, 149, 163},
        {"Collapse", 138, 139, 140, 160},  {"Expand", 141, 142, 143, 161},
    };
    const std::vector<resources::FaceInfo> faces = resources::FaceTable();
    // There are 24 distinct ids across the six rows, and each is found below. With a table size of
    // 24, the table holds exactly these faces and nothing else.
    EXPECT_EQ(faces.size(), 4 * rows.size());
    for (const Row& row : rows) {
        const std::vector<std::pair<int, FaceState>> states = {
            {row.normal, FaceState::kNormal},
            {row.hover, FaceState::kHover},
            {row.pressed, FaceState::kPressed},
            {row.disabled, FaceState::kDisabled}};
        for (const auto& [id, state] : states) {
            const auto face = std::find_if(faces.begin(), faces.end(),
                                           [id = id](const auto& f) { return f.id == id; });
            ASSERT_NE(face, faces.end()) << id;
            EXPECT_EQ(face->caption, row.caption);
            EXPECT_EQ(face->state, state) << id;
        }
    }
}

// Normal dark, hover lit, pressed dark inside a lighter border, disabled grey; and each face
// differs from every other face, so caption and state both show.
TEST(FaceArt, FacesDifferByStateAndCaption) {
    const std::vector<resources::FaceInfo> faces = resources::FaceTable();
    // The set holds whole pixel vectors, so a set size equal to the table size means no two faces
    // are drawn alike.
    std::set<std::vector<win::COLORREF>> distinct;
    for (const resources::FaceInfo& info : faces)
        distinct.insert(Draw(info.id).pixels);
    EXPECT_EQ(distinct.size(), faces.size());

    // Steps through runs of four entries, taken as normal, hover, pressed and disabled, so this
    // relies on FaceTable listing each caption's faces in that order.
    for (size_t i = 0; i < faces.size(); i += 4) {
        const BitmapPixels normal = Draw(faces[i].id);
        const BitmapPixels hover = Draw(faces[i + 1].id);
        const BitmapPixels pressed = Draw(faces[i + 2].id);
        const BitmapPixels disabled = Draw(faces[i + 3].id);
        const auto inside = [](const BitmapPixels& face) {
            // A median over the face inset by 3 pixels, so neither the border nor the caption's
            // light pixels shift the value.
            return MedianLuminance(face, 3, 3, face.width - 3, face.height - 3);
        };
        const auto border = [](const BitmapPixels& face) {
            // Uses the top row only, from x 10 up to width - 10, which is 79 pixels on a 99-wide
            // face.
            return MeanLuminance(face, 10, 0, face.width - 10, 1);
        };
        SCOPED_TRACE(faces[i].caption);
        EXPECT_LT(inside(normal), 0.1);
        EXPECT_GT(inside(hover), 2 * inside(normal));
        // The pressed fill stays within 20% of the normal fill, so the pressed face is told apart
        // by its border and not by its inside.
        EXPECT_LT(inside(pressed), inside(normal) * 1.2);
        EXPECT_GT(border(pressed), 3 * border(normal));
        int mostSaturated = 0;
        for (win::COLORREF c : disabled.pixels)
            mostSaturated = std::max(mostSaturated, Saturation(c));
        // Greyness is judged by the single most coloured pixel: one pixel with a channel spread of
        // 40 or more fails the face.
        EXPECT_LT(mostSaturated, 40);
        EXPECT_GT(inside(disabled), inside(normal));
    }
}

TEST(FaceArt, CaptionsAreRenderedInAFont) {
    const resources::Coverage wide = resources::RenderText("Show Hint", 12, true);
    const resources::Coverage narrow = resources::RenderText("Stop", 12, true);
    ASSERT_GT(wide.width, narrow.width);
    EXPECT_GE(wide.height, 12);
    // The longer caption must leave at least 20 of the face's 99 pixels free.
    EXPECT_LE(wide.width, 99 - 20);
    const float ink = std::accumulate(wide.values.begin(), wide.values.end(), 0.0f);
    // The coverage values are summed as ink; a total above 40 means the text actually put glyphs
    // down.
    EXPECT_GT(ink, 40.0f);
}

TEST(FaceArt, WhiteStatusTextIsReadableOnEverySlot) {
    const BitmapPixels skin = Draw(resources::kSkinBitmap);
    for (const resources::SkinRect& r : resources::kStatusRects) {
        for (int y = r.top; y < r.bottom; ++y) {
            // A slot may extend past the skin's width; only the part inside the skin is checked.
            for (int x = r.left; x < std::min(r.right, skin.width); ++x) {
                // The contrast of white text (luminance 1.0) on a pixel of luminance L is 1.05 /
                // (L + 0.05), so a ratio of 7 needs L of at most 0.1; for example, L = 0.1 gives
                // 1.05 / 0.15 = 7.0.
                const double contrast = 1.05 / (Luminance(PixelAt(skin, x, y)) + 0.05);
                ASSERT_GE(contrast, 7.0) << x << "," << y;
            }
        }
    }
}

// The collapsed dialog starts at the separator's lower row: a lit top edge over the buttons.
TEST(FaceArt, CollapsedSkinStartsWithItsOwnTopEdge) {
    const BitmapPixels skin = Draw(resources::kSkinBitmap);
    const int top = resources::kCollapsedTop;
    // Row kCollapsedTop must be more than twice as bright as the row above it and brighter than
    // the row below it.
    EXPECT_GT(MeanLuminance(skin, 0, top, skin.width, top + 1),
              2 * MeanLuminance(skin, 0, top - 1, skin.width, top));
    EXPECT_GT(MeanLuminance(skin, 0, top, skin.width, top + 1),
              MeanLuminance(skin, 0, top + 1, skin.width, top + 2));
}

struct MarkCase {
    int id;
    win::POINT spot;
};

class Marks : public ::testing::TestWithParam<MarkCase> {};

// Every pixel is exactly white (left out when drawn) or plainly red or dark, never a near-white
// fringe; the hint point's pixel is red.
TEST_P(Marks, AreRedOnExactWhite) {
    const BitmapPixels mark = Draw(GetParam().id);
    ASSERT_EQ(mark.width, 23);
    ASSERT_EQ(mark.height, 23);
    int painted = 0;
    for (win::COLORREF c : mark.pixels) {
        // Only exact kWhite is skipped, so a pixel off white by one counts as painted and must
        // pass both the red rule and the dark rule.
        if (c == kWhite) continue;
        ++painted;
        EXPECT_GT(win::GetRValue(c), win::GetGValue(c) + 40) << std::hex << c;
        EXPECT_LT(Luminance(c), 0.5) << std::hex << c;
    }
    // Requiring more than 50 painted pixels keeps a blank or nearly blank mark from passing.
    EXPECT_GT(painted, 50);
    const win::COLORREF spot = PixelAt(mark, GetParam().spot.x, GetParam().spot.y);
    EXPECT_GT(win::GetRValue(spot), 180);
    EXPECT_LT(win::GetGValue(spot), 100);
    // One index checks both the top row, at (x, 0), and the left column, at (0, x).
    for (int x = 0; x < 23; ++x) {
        EXPECT_EQ(PixelAt(mark, x, 0), kWhite);
        EXPECT_EQ(PixelAt(mark, 0, x), kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(FaceArt, Marks,
                         ::testing::Values(MarkCase{158, {12, 12}}, MarkCase{202, {10, 10}}));

// The pointer's tip is the hot spot: nothing lies up or left of it but the arrow's rim.
TEST(FaceArt, PointerTipsAtItsHotSpot) {
    const BitmapPixels mark = Draw(resources::kPointerMark);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x) {
            if (x < 10 || y < 10) {
                EXPECT_EQ(PixelAt(mark, x, y), kWhite) << x << "," << y;
            }
        }
    }
    // Pixels (11, 11) and (20, 20) must both be painted, so the arrow starts at the hot spot
    // corner and runs down and to the right.
    EXPECT_NE(PixelAt(mark, 11, 11), kWhite);
    EXPECT_NE(PixelAt(mark, 20, 20), kWhite);
}

// The dot is round about its centre pixel.
TEST(FaceArt, DotIsCentredOnItsCentre) {
    const BitmapPixels mark = Draw(resources::kDotMark);
    // kDotCentre.x serves as both coordinates, and the offsets -c to c cover columns and rows 0 to
    // 2c.
    const int c = resources::kDotCentre.x;
    for (int dy = -c; dy <= c; ++dy) {
        for (int dx = -c; dx <= c; ++dx) {
            const bool white = PixelAt(mark, c + dx, c + dy) == kWhite;
            // Each pixel must match both its reflection through the centre and its mirror across
            // the diagonal.
            EXPECT_EQ(white, PixelAt(mark, c - dx, c - dy) == kWhite) << dx << "," << dy;
            EXPECT_EQ(white, PixelAt(mark, c + dy, c + dx) == kWhite) << dx << "," << dy;
            const int distanceSquared = dx * dx + dy * dy;
            // Squared distances above 49 must be white and those of 25 or less must be painted;
            // values from 26 to 49 are not checked.
            if (distanceSquared > 7 * 7) {
                EXPECT_TRUE(white) << dx << "," << dy;
            } else if (distanceSquared <= 5 * 5) {
                EXPECT_FALSE(white) << dx << "," << dy;
            }
        }
    }
}

TEST(FaceArt, IconsAreOpaqueInTheMiddleAndTransparentInTheCorners) {
    for (int id : {128, 133, 134}) {
        for (int size : {16, 32}) {
            SCOPED_TRACE(testing::Message() << id << " at " << size);
            desktop::IconPixels icon;
            ASSERT_TRUE(resources::DrawIcon(id, size, icon));
            EXPECT_EQ(icon.size, size);
            ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(size) * size);
            ASSERT_EQ(icon.opaque.size(), icon.pixels.size());
            // opaque is row-major, so (0, size - 1) is the bottom-left corner and (size - 1, 0) is
            // the top-right corner.
            const auto opaque = [&](int x, int y) { return icon.opaque[y * size + x]; };
            EXPECT_EQ(opaque(0, size - 1), 0);
            EXPECT_EQ(opaque(size - 1, 0), 0);
            EXPECT_EQ(opaque(size / 2, size / 2), 1);
        }
    }
    desktop::IconPixels icon;
    // DrawIcon fails for id 129, for size 24 and for the hand cursor at size 16.
    EXPECT_FALSE(resources::DrawIcon(129, 16, icon));
    EXPECT_FALSE(resources::DrawIcon(128, 24, icon));
    EXPECT_FALSE(resources::DrawIcon(resources::kHandCursor, 16, icon));
}

TEST(FaceArt, HandCursorPointsWithTheTipOfItsFinger) {
    desktop::IconPixels hand;
    ASSERT_TRUE(resources::DrawIcon(resources::kHandCursor, 32, hand));
    const win::POINT tip = resources::kHandCursorHotSpot;
    // The hot spot pixel is opaque and every row above it is fully transparent, so the fingertip
    // is the topmost part of the hand.
    EXPECT_EQ(hand.opaque[tip.y * 32 + tip.x], 1);
    for (int y = 0; y < tip.y; ++y) {
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(hand.opaque[y * 32 + x], 0) << x << "," << y;
    }
    // White inside a dark rim, as the platform's pointers are.
    const int inside = (tip.y + 6) * 32 + tip.x;
    EXPECT_EQ(hand.opaque[inside], 1);
    // The pixel six rows below the tip must be bright, with luminance over 0.9, and the one three
    // pixels to its left must be dark, under 0.1.
    EXPECT_GT(Luminance(hand.pixels[inside]), 0.9);
    EXPECT_LT(Luminance(hand.pixels[inside - 3]), 0.1);
}

}  // namespace
