#include "toolkit/image_search.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/colours.h"
#include "tests/toolkit/image_fixtures.h"
#include "toolkit/pixel_ops.h"

namespace {

Point Search(const Picture& picture, const Picture& templ, int tolerance, int allowance = 0) {
    DibImage image;
    DibImage pattern;
    ToImage(picture, image);
    ToImage(templ, pattern);
    Point point{-7, -7};
    const bool found = SearchTemplateInImage(image, pattern, tolerance, allowance, point);
    EXPECT_EQ(found, point.x != -7);
    return point;
}

TEST(TemplateSearch, FirstMatchInRasterOrderGivesItsCentre) {
    const Picture templ = Pattern(3, 2);
    Picture picture(20, 12, kGrey);
    picture.Paste(templ, 12, 3);
    picture.Paste(templ, 2, 5);
    EXPECT_EQ(Search(picture, templ, 0), (Point{13, 4})) << "the higher row wins";

    Picture sameRow(20, 12, kGrey);
    sameRow.Paste(templ, 12, 3);
    sameRow.Paste(templ, 5, 3);
    EXPECT_EQ(Search(sameRow, templ, 0), (Point{6, 4})) << "then the left one";
}

TEST(TemplateSearch, CentreRoundsHalvesDown) {
    struct Case {
        int width, height, atX, atY;
        Point centre;
    } cases[] = {{10, 3, 4, 0, {9, 1}}, {7, 4, 4, 2, {7, 4}}, {1, 1, 6, 5, {6, 5}}};
    for (const Case& c : cases) {
        const Picture templ = Pattern(c.width, c.height);
        Picture picture(16, 8, kGrey);
        picture.Paste(templ, c.atX, c.atY);
        EXPECT_EQ(Search(picture, templ, 0), c.centre) << c.width << "x" << c.height;
    }
    const Picture whole = Pattern(5, 4);
    EXPECT_EQ(Search(whole, whole, 0), (Point{2, 2})) << "as large as the image";
}

TEST(TemplateSearch, ToleranceIsPerChannelAndInclusive) {
    const Picture templ = Pattern(4, 3);
    struct Case {
        int channelShift;  // added to one channel of one pixel of the placed copy
        int tolerance;
        bool found;
    } cases[] = {{0, 0, true},    {1, 0, false},   {15, 15, true},   {16, 15, false},
                 {25, 25, true},  {26, 25, false}, {105, 105, true}, {106, 105, false},
                 {-25, 25, true}, {-26, 25, false}};
    for (const Case& c : cases) {
        Picture picture(12, 9, 0);
        Picture copy = templ;
        const win::COLORREF p = copy.at(2, 1);
        copy.at(2, 1) = win::RGB(win::GetRValue(p), win::GetGValue(p),
                                 static_cast<win::BYTE>(win::GetBValue(p) + c.channelShift));
        picture.Paste(copy, 5, 4);
        const Point point = Search(picture, templ, c.tolerance);
        EXPECT_EQ(point.x != -7, c.found) << c.channelShift << " at tolerance " << c.tolerance;
        if (c.found) {
            EXPECT_EQ(point, (Point{7, 5}));
        }
    }
}

TEST(TemplateSearch, AllowanceCountsDifferingPixels) {
    const Picture templ = Pattern(20, 10);
    for (int differing : {0, 29, 30, 31}) {
        Picture picture(30, 14, 0);
        Picture copy = templ;
        for (int i = 0; i < differing; ++i)
            copy.pixels[i * 6] ^= 0x00FFFFFF;
        picture.Paste(copy, 4, 2);
        const Point point = Search(picture, templ, 0, 30);
        EXPECT_EQ(point.x != -7, differing <= 30) << differing << " differing";
    }
    Picture anything(8, 8, kGrey);
    EXPECT_EQ(Search(anything, Pattern(3, 3), 0, 9), (Point{1, 1})) << "all may differ";
}

TEST(TemplateSearch, NoMatchOrTooLargeLeavesThePoint) {
    Picture picture(6, 6, kGrey);
    EXPECT_EQ(Search(picture, Pattern(2, 2), 255 - 0x80 - 1).x, -7);
    EXPECT_EQ(Search(picture, Pattern(7, 2), 255).x, -7);
    EXPECT_EQ(Search(picture, Pattern(2, 7), 255).x, -7);
    DibImage empty;
    DibImage pattern;
    ToImage(Pattern(1, 1), pattern);
    Point point{3, 3};
    EXPECT_FALSE(SearchTemplateInImage(empty, pattern, 255, 0, point));
    EXPECT_FALSE(SearchTemplateInImage(pattern, empty, 255, 0, point));
    EXPECT_FALSE(SearchTemplateInImage(pattern, pattern, 0, -1, point));
    EXPECT_EQ(point, (Point{3, 3}));
}

// A start position skips the positions before it in raster order, in every kind of search.
TEST(TemplateSearch, StartsAtTheGivenPosition) {
    const Picture templ = Pattern(3, 2);
    Picture picture(20, 12, kGrey);
    for (Point at : {Point{2, 3}, Point{12, 3}, Point{5, 7}})
        picture.Paste(templ, at.x, at.y);
    DibImage image;
    DibImage pattern;
    ToImage(picture, image);
    ToImage(templ, pattern);
    struct Case {
        Point start;
        Point centre;  // {-1, -1}: nothing found
    } cases[] = {{{0, 0}, {3, 4}},   {{2, 3}, {3, 4}},  {{3, 3}, {13, 4}},  {{12, 3}, {13, 4}},
                 {{13, 3}, {6, 8}},  {{0, 4}, {6, 8}},  {{6, 7}, {-1, -1}}, {{0, 11}, {-1, -1}},
                 {{-5, -5}, {3, 4}}, {{100, 3}, {6, 8}}};
    for (const Case& c : cases) {
        for (int allowance : {0, 1}) {
            Point point{-1, -1};
            SearchTemplateInImage(image, pattern, 0, allowance, point, c.start);
            EXPECT_EQ(point, c.centre)
                << "from " << c.start.x << ", " << c.start.y << " allowing " << allowance;
        }
    }
}

TEST(TemplateSearch, PaletteImagesMatchExactly) {
    DibImage image;
    ASSERT_NE(image.Create(6, 4, 8, 0), nullptr);
    image.GetPalette()[1] = {10, 10, 10, 0};
    image.GetPalette()[2] = {12, 10, 10, 0};
    image.SetPixelIndex(4, 1, 1);  // top-down (4, 2)
    DibImage near;
    ASSERT_NE(near.Create(1, 1, 24, 0), nullptr);
    near.SetPixelColorQuad(0, 0, {12, 10, 10, 0});
    DibImage exact;
    ASSERT_NE(exact.Create(1, 1, 24, 0), nullptr);
    exact.SetPixelColorQuad(0, 0, {10, 10, 10, 0});

    Point point{-1, -1};
    EXPECT_FALSE(SearchTemplateInImage(image, near, 100, 0, point));
    EXPECT_FALSE(SearchTemplateInImage(image, near, 100, 1000, point));
    EXPECT_TRUE(SearchTemplateInImage(image, exact, 0, 0, point));
    EXPECT_EQ(point, (Point{4, 2}));
}

struct ExtremeCase {
    int mode, direction;
    Point expected;
};

class ColorExtreme : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ColorExtreme, PicksThePixelByModeAndDirection) {
    Picture picture(12, 12, 0);
    for (Point p : {Point{5, 9}, Point{5, 2}, Point{8, 1}})
        picture.at(p.x, p.y) = 0x00ABCDEF;
    DibImage image;
    ToImage(picture, image);
    Point point;
    const ExtremeCase c = GetParam();
    EXPECT_TRUE(FindColorExtremeInImage(image, 0x00ABCDEF, 0, {0, 0, 12, 12}, c.mode, c.direction,
                                        false, point));
    EXPECT_EQ(point, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ColorExtreme,
                         testing::Values(ExtremeCase{0, 0, {5, 2}}, ExtremeCase{0, 1, {8, 1}},
                                         ExtremeCase{1, 0, {8, 1}}, ExtremeCase{1, 1, {5, 9}}));

TEST(ColorExtremeArea, HalfOpenUnlessInclusiveAndClippedOnEverySide) {
    Picture picture(10, 10, 0);
    picture.at(3, 4) = picture.at(7, 4) = 0x00FFFFFF;  // one row, two columns
    picture.at(6, 9) = 0x00FFFFFF;                     // the excluded column and row
    DibImage image;
    ToImage(picture, image);
    Point point;
    for (int direction : {0, 1}) {
        EXPECT_TRUE(
            FindColorExtremeInImage(image, 0xFFFFFF, 0, {0, 0, 10, 9}, 1, direction, false, point));
        EXPECT_EQ(point.x, 3) << "mode 1 takes the leftmost pixel of the row";
    }
    EXPECT_FALSE(FindColorExtremeInImage(image, 0xFFFFFF, 0, {4, 5, 6, 9}, 0, 0, false, point));
    EXPECT_EQ(point, (Point{-1, -1}));
    EXPECT_TRUE(FindColorExtremeInImage(image, 0xFFFFFF, 0, {4, 5, 6, 9}, 0, 0, true, point));
    EXPECT_EQ(point, (Point{6, 9}));

    struct Case {
        Rect area;
        bool found;
    } cases[] = {{{2, 0, 6, 9}, true},
                 {{2, 0, 500, 500}, true},
                 {{-5, -5, 4, 5}, true},
                 {{-100000, -100000, 100000, 100000}, true},
                 {{10, 0, 12, 10}, false},
                 {{0, 10, 10, 12}, false},
                 {{8, 0, 4, 10}, false},
                 {{0, 0, 2147483647, 2147483647}, true},
                 {{-2147483647 - 1, 0, -1, 10}, false}};
    for (const Case& c : cases) {
        for (bool inclusive : {false, true}) {
            EXPECT_EQ(FindColorExtremeInImage(image, 0xFFFFFF, 0, c.area, 0, 0, inclusive, point),
                      c.found)
                << c.area.left << "," << c.area.top << "," << c.area.right << "," << c.area.bottom;
        }
    }
    EXPECT_FALSE(FindColorExtremeInImage(image, 0xFFFFFF, 0, {0, 0, 10, 10}, 2, 0, false, point));
    EXPECT_FALSE(FindColorExtremeInImage(image, 0xFFFFFF, 0, {0, 0, 10, 10}, 0, 2, false, point));
    EXPECT_EQ(point, (Point{-1, -1}));
    DibImage empty;
    EXPECT_FALSE(FindColorExtremeInImage(empty, 0, 255, {0, 0, 1, 1}, 0, 0, true, point));
}

TEST(ColorExtremeArea, ToleranceAppliesToTrueColourOnly) {
    Picture picture(3, 1, 0);
    picture.at(1, 0) = 0x00FFFFFF;
    DibImage image;
    ToImage(picture, image);
    Point point;
    EXPECT_TRUE(FindColorExtremeInImage(image, 0x00FEFEFE, 1, {0, 0, 3, 1}, 0, 0, false, point));
    EXPECT_FALSE(FindColorExtremeInImage(image, 0x00FEFEFE, 0, {0, 0, 3, 1}, 0, 0, false, point));

    DibImage palette;
    ASSERT_NE(palette.Create(3, 1, 1, 0), nullptr);
    palette.GetPalette()[1] = {255, 255, 255, 0};
    palette.SetPixelIndex(2, 0, 1);
    EXPECT_FALSE(FindColorExtremeInImage(palette, 0x00FEFEFE, 9, {0, 0, 3, 1}, 0, 0, false, point));
    EXPECT_TRUE(FindColorExtremeInImage(palette, 0x00FFFFFF, 0, {0, 0, 3, 1}, 0, 0, false, point));
    EXPECT_EQ(point, (Point{2, 0}));
}

TEST(CountColor, CountsEveryPixelWithinTheTolerance) {
    Picture picture(10, 10, 0x00646464);  // 100, 100, 100
    picture.at(0, 0) = win::RGB(125, 100, 100);
    picture.at(9, 9) = win::RGB(100, 126, 100);
    DibImage image;
    ToImage(picture, image);
    EXPECT_EQ(CountColorInImage(image, 0x00646464, 0), 98);
    EXPECT_EQ(CountColorInImage(image, 0x00646464, 25), 99);
    EXPECT_EQ(CountColorInImage(image, 0x00646464, 26), 100);
    DibImage empty;
    EXPECT_EQ(CountColorInImage(empty, 0, 255), 0);

    DibImage palette;
    ASSERT_NE(palette.Create(4, 2, 4, 0), nullptr);
    palette.GetPalette()[0] = {100, 100, 100, 0};
    EXPECT_EQ(CountColorInImage(palette, 0x00656565, 1), 8);
}

TEST(CountColor, AnAreaCountsOnlyItsPixelsInsideTheImage) {
    Picture picture(6, 4, 0);
    for (Point p : {Point{0, 0}, Point{5, 0}, Point{2, 2}, Point{5, 3}})
        picture.at(p.x, p.y) = 0x00FFFFFF;
    DibImage image;
    ToImage(picture, image);
    struct Case {
        Rect area;
        int count;
    } cases[] = {{{0, 0, 5, 3}, 4},
                 {{-9, -9, 99, 99}, 4},
                 {{1, 0, 4, 3}, 1},
                 {{5, 0, 5, 3}, 2},
                 {{2, 2, 2, 2}, 1},
                 {{3, 1, 2, 3}, 0},
                 {{6, 0, 9, 3}, 0},
                 {{0, -5, 5, -1}, 0},
                 {{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647}, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountColorInImage(image, 0x00FFFFFF, 0, c.area), c.count)
            << c.area.left << "," << c.area.top << "," << c.area.right << "," << c.area.bottom;
    }
}

TEST(Outline, PaintsTheBorderInsideTheImageOnly) {
    for (Rect rect : {Rect{1, 1, 4, 3}, Rect{-1, -1, 2, 2}, Rect{3, 2, 3, 2}, Rect{4, 2, 9, 9}}) {
        DibImage image;
        ToImage(Picture(6, 4, 0), image);
        OutlineInImage(image, rect, 0x0000FF00);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool border = PointInRect(rect, x, y) && (x == rect.left || x == rect.right ||
                                                                y == rect.top || y == rect.bottom);
                EXPECT_EQ(image.GetPixelColor(x, 3 - y, false).rgbGreen, border ? 0xFF : 0)
                    << x << ", " << y << " of " << rect.left << "," << rect.top;
            }
        }
    }
}

TEST(Threshold, InkWithinTheToleranceAndBackgroundElsewhere) {
    Picture picture(3, 2, win::RGB(100, 100, 100));
    picture.at(1, 0) = win::RGB(125, 75, 100);
    picture.at(2, 1) = win::RGB(100, 100, 126);
    DibImage image;
    ToImage(picture, image);
    EXPECT_EQ(ThresholdImage(image, win::RGB(100, 100, 100), 0x00FFFFFF, 25), 5);
    EXPECT_EQ(image.GetPixelColor(1, 1, false).rgbRed, 100) << "top-down (1, 0) became ink";
    const win::RGBQUAD paper = image.GetPixelColor(2, 0, false);
    EXPECT_EQ(paper.rgbRed + paper.rgbGreen + paper.rgbBlue, 3 * 255);

    DibImage none;
    ToImage(Picture(4, 4, 0x00FFFFFF), none);
    EXPECT_EQ(ThresholdImage(none, 0, 0x00123456, 0), 0);
    EXPECT_EQ(none.GetPixelColor(3, 3, false).rgbBlue, 0x12);

    DibImage same;
    ToImage(Picture(2, 2, 0x00010203), same);
    EXPECT_EQ(ThresholdImage(same, 0x00010203, 0, 0), 4);
    EXPECT_EQ(same.GetPixelColor(0, 0, false).rgbRed, 3);
}

TEST(PixelHash, WorkedExamples) {
    Picture four(2, 2, 0);
    four.at(0, 0) = win::RGB(255, 0, 0);
    four.at(1, 0) = win::RGB(255, 255, 255);
    four.at(0, 1) = win::RGB(0, 0, 0);
    four.at(1, 1) = win::RGB(0, 0, 255);
    struct Case {
        Picture picture;
        win::DWORD hash;
    } cases[] = {{four, 0x8ab3fa15},
                 {Picture(1, 1, 0x00FFFFFF), 0x6c240272},
                 {Picture(1, 1, 0), 0x6c9a2460}};
    for (const Case& c : cases) {
        DibImage image;
        ToImage(c.picture, image);
        win::DWORD hash = 0;
        EXPECT_TRUE(HashImage(image, hash));
        EXPECT_EQ(hash, c.hash);
    }
    win::DWORD state = 0xFFFFFFFF;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Crc32Step(0xFF, &state), 0);
    EXPECT_EQ(state, 0x6c240272u);
}

TEST(PixelHash, RowsFromTheTopWithoutPadding) {
    auto hashOf = [](const Picture& picture, bool dirtyPadding) {
        DibImage image;
        ToImage(picture, image);
        const int used = 3 * picture.width;
        for (int row = 0; dirtyPadding && row < picture.height; ++row)
            std::memset(image.GetBits(row) + used, 0xEE, image.GetEffWidth() - used);
        win::DWORD hash = 0;
        HashImage(image, hash);
        return hash;
    };
    // Widths 1 to 4 hash 3 to 12 bytes a row; the wider ones cover every remainder of 8.
    for (int width = 1; width <= 11; ++width) {
        const Picture picture = Pattern(width, 3);
        EXPECT_EQ(hashOf(picture, false), hashOf(picture, true)) << "width " << width;
        win::DWORD expected = 0xFFFFFFFF;
        for (win::COLORREF c : picture.pixels) {
            for (win::BYTE b : {win::GetBValue(c), win::GetGValue(c), win::GetRValue(c)})
                Crc32Step(b, &expected);
        }
        EXPECT_EQ(hashOf(picture, false), expected) << "width " << width;
    }
    const Picture base = Pattern(3, 2);
    Picture swapped = base;
    Picture top = base;
    Picture bottom = base;
    for (int x = 0; x < 3; ++x)
        std::swap(swapped.at(x, 0), swapped.at(x, 1));
    top.at(1, 0) ^= 1;
    bottom.at(1, 1) ^= 1;
    for (const Picture* other : {&swapped, &top, &bottom})
        EXPECT_NE(hashOf(base, false), hashOf(*other, false));
}

TEST(PixelHash, PaletteAndEmptyImages) {
    DibImage palette;
    ASSERT_NE(palette.Create(2, 2, 8, 0), nullptr);
    win::DWORD hash = 0;
    EXPECT_TRUE(HashImage(palette, hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
    DibImage empty;
    hash = 0;
    EXPECT_FALSE(HashImage(empty, hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
}

}  // namespace
