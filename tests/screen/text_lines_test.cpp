/*
 * Tests how the game screen finds text lines in a list area and turns each line into a key, using
 * pages painted pixel by pixel on a dark ground. FindTextLines is checked for the row each line
 * starts on, how far the area reaches, and how a header row moves the area. BandSignature is
 * checked for how it splits a line into six overlapping bands and counts near-white pixels in
 * them. UpdateTextSignatures is checked for leaving blank lines out of the keys while keeping
 * their rectangles. A last test runs the whole chain on the simulated game's object list. Each
 * test loads its page as the snapshot first, and results come back through g_textLineRects and
 * g_screenKeys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leak_checked_fixture.h"
#include "page_window.h"
#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "screen/screen_regions.h"
#include "sim/browser.h"
#include "sim/image.h"
#include "support/geometry_print.h"

namespace {

constexpr win::COLORREF kTextGround = 0x00302820;
constexpr win::COLORREF kText = 0x00FEFEFE;
constexpr win::COLORREF kNearText = 0x00FDFDFD;  // within the signature's tolerance of 1
// Two below kText in every channel: one step past the tolerance of 1 that BandSignature is given.
constexpr win::COLORREF kTooDim = 0x00FCFCFC;

// The list area of the fixtures: 117 columns, like the game's.
constexpr int kLineLeft = 20;
// With kLineLeft and kLineRight inclusive, columns 20 to 136 make the 117 columns; rows run from
// kTop to kBottom inclusive.
constexpr int kTop = 40;
constexpr int kLineRight = 136;
constexpr int kBottom = 354;

struct Dot {
    int x;
    int y;
    win::COLORREF colour = kText;
};

// A 360 x 460 page. The optional header is one row from x 40 to 85 in headerColour. Dots are
// painted after it, so a dot on the header row replaces that header pixel.
sim::Image PageWith(const std::vector<Dot>& dots, int headerRow = -1,
                    win::COLORREF headerColour = kText) {
    sim::Image page = sim::MakeImage(360, 460, kTextGround);
    if (headerRow >= 0) sim::FillBox(page, {40, headerRow, 85, headerRow}, headerColour);
    for (const Dot& d : dots)
        sim::SetPixel(page, d.x, d.y, d.colour);
    return page;
}

// A found line runs from two rows above its topmost text row to eleven below it, 14 rows in all.
// For example, row 60 gives (20, 58)-(136, 71).
Rect LineAt(int row) {
    return {kLineLeft, row - 2, kLineRight, row + 11};
}

using TextLinesTest = LeakCheckedScreenTest;

struct LineCase {
    const char* name;
    std::vector<Dot> dots;
    int headerRow;  // -1: no header line
    win::COLORREF headerColour;
    std::vector<int> lineRows;  // the topmost text row of each line found
};

class FindTextLinesCases : public TextLinesTest, public testing::WithParamInterface<LineCase> {};

TEST_P(FindTextLinesCases, LinesStartAtTheirTopmostExactTextRow) {
    const LineCase& c = GetParam();
    GameScreen screen;
    UsePageAsSnapshot(PageWith(c.dots, c.headerRow, c.headerColour));
    // The junk rectangle makes the exact-list comparison below fail unless FindTextLines replaces
    // the list rather than appending to it.
    g_textLineRects = {{1, 2, 3, 4}};

    screen.FindTextLines(kLineLeft, kTop, kLineRight, kBottom);

    std::vector<Rect> expected;
    for (int row : c.lineRows)
        expected.push_back(LineAt(row));
    EXPECT_EQ(g_textLineRects, expected);
}

// The area starts ten rows above kTop, so a dot on row 30 starts a line and one on row 29 does
// not. The area ends on kBottom itself and on both edge columns. A header only counts in the exact
// text colour: in HeaderMustMatchExactly the near-white header is ignored, and the dot on row 101
// then starts an ordinary line.
INSTANTIATE_TEST_SUITE_P(
    Areas, FindTextLinesCases,
    testing::Values(
        // Row 72 lies between the two lines: the second search begins on row 73.
        LineCase{"TwoLinesTwentyRowsApart", {{50, 60}, {70, 72}, {60, 80}}, -1, kText, {60, 80}},
        LineCase{"AreaBeginsTenRowsAboveItsTop", {{50, 29}, {50, 30}}, -1, kText, {30}},
        LineCase{"AreaEndsOnItsBottomRow", {{kLineRight, kBottom}}, -1, kText, {kBottom}},
        LineCase{"NothingBelowTheBottomRow", {{50, kBottom + 1}}, -1, kText, {}},
        LineCase{
            "NothingBesideTheColumns", {{kLineLeft - 1, 60}, {kLineRight + 1, 61}}, -1, kText, {}},
        LineCase{"NearWhiteStartsNoLine", {{50, 60, kNearText}}, -1, kText, {}},
        LineCase{"EmptyArea", {}, -1, kText, {}},
        // The header on row 100 moves the area to rows 102 to 102 + (bottom - top) = 416.
        LineCase{
            "HeaderMovesTheAreaBelowIt", {{50, 101}, {50, 102}, {50, 416}}, 100, kText, {102, 416}},
        LineCase{"HeaderKeepsTheAreaHeight", {{50, 417}}, 100, kText, {}},
        LineCase{"HeaderMustMatchExactly", {{50, 101}}, 100, kNearText, {101}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct BandCase {
    const char* name;
    Rect rect;
    std::vector<Dot> dots;
    const char* signature;
};

class BandSignatureCases : public TextLinesTest, public testing::WithParamInterface<BandCase> {};

TEST_P(BandSignatureCases, CountsSixBandsThatShareTheirBoundaryRows) {
    const BandCase& c = GetParam();
    GameScreen screen;
    UsePageAsSnapshot(PageWith(c.dots));
    const Rect& r = c.rect;
    // The signature is six comma-separated pixel counts, using tolerance 1 around kText, or an
    // empty string when the line is judged blank.
    EXPECT_EQ(screen.BandSignature(r.left, r.top, r.right, r.bottom, kText, 1), c.signature);
}

// A 14-row line from row 100: step 2, bands 100-102, 102-104, ..., 110-112; row 113 uncounted.
constexpr Rect kLine{kLineLeft, 100, kLineRight, 113};

// In kLine, band k covers rows 100+2k to 102+2k, so row 102 counts in the first two bands and row
// 104 in the second and third. The cases show three blank outcomes: a single counted pixel (total
// 1), nothing at all, and the 344-pixel bar counted in all six bands of a one-row rect.
INSTANTIATE_TEST_SUITE_P(
    Rects, BandSignatureCases,
    testing::Values(
        BandCase{"BoundaryRowCountsInBothBands", kLine, {{50, 102}}, "1,1,0,0,0,0"},
        BandCase{"EveryBand",
                 kLine,
                 {{50, 100}, {50, 103}, {50, 105}, {50, 107}, {50, 109}, {50, 111}},
                 "1,1,1,1,1,1"},
        BandCase{"LastRowIsNotCounted", kLine, {{50, 113}}, ""},
        BandCase{"NothingIsBlank", kLine, {}, ""},
        BandCase{"OnePixelOnTheFirstRowIsBlank", kLine, {{50, 100}}, ""},
        BandCase{"OnePixelAboveBandOnesLastRowIsBlank", kLine, {{kLineRight, 101}}, ""},
        BandCase{"TwoPixelsInBandOneAreNotBlank", kLine, {{50, 100}, {51, 101}}, "2,0,0,0,0,0"},
        BandCase{"ToleranceOneCounts", kLine, {{50, 104, kNearText}}, "0,1,1,0,0,0"},
        BandCase{"FartherIsNotCounted", kLine, {{50, 104, kTooDim}}, ""},
        BandCase{"ColumnsOutsideAreNotCounted",
                 kLine,
                 {{kLineLeft - 1, 104}, {kLineRight + 1, 104}},
                 ""},
        // Fewer than 7 rows: step 0, so every band is the top row.
        BandCase{"ShortRectCountsItsTopRowSixTimes",
                 {kLineLeft, 100, kLineRight, 105},
                 {{50, 100}, {51, 100}, {52, 100}, {50, 101}, {50, 105}},
                 "3,3,3,3,3,3"},
        BandCase{"SolidBarOf344IsBlank",
                 {0, 100, 343, 100},
                 [] {
                     std::vector<Dot> bar;
                     for (int x = 0; x < 344; ++x)
                         bar.push_back({x, 100});
                     return bar;
                 }(),
                 ""}),
    [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// LineAt(60) covers rows 58 to 71, so its dots on rows 60 and 62 give 1,2,1. LineAt(80) holds no
// dots and gives no key. LineAt(100) has two pixels on row 100, which counts in bands one and two.
// The stale key must be gone afterwards.
TEST_F(TextLinesTest, BlankLinesKeepTheirRectangleButGiveNoKey) {
    GameScreen screen;
    UsePageAsSnapshot(PageWith({{50, 60}, {50, 62}, {50, 100}, {52, 100}}));
    g_textLineRects = {LineAt(60), LineAt(80), LineAt(100)};
    g_screenKeys = {"stale"};

    screen.UpdateTextSignatures();

    EXPECT_EQ(g_textLineRects.size(), 3u);
    EXPECT_EQ(g_screenKeys, (KeyList{"1,2,1,0,0,0", "2,2,0,0,0,0"}));
}

TEST_F(TextLinesTest, TheGamesObjectListGivesOneKeyPerWordTopLineFirst) {
    sim::Scene scene;
    scene.state = 11;
    sim::Browser browser(sim::Game({scene}));
    PumpMessages();
    const sim::Game& game = browser.GetGame();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    // The object list rectangle is kObjectListArea placed relative to the located anchor.
    const Rect list = FromAnchor(screen.Anchor(), kObjectListArea);

    screen.FindTextLines(list.left, list.top, list.right, list.bottom);
    screen.UpdateTextSignatures();

    // The words stand 20 rows apart from 165 rows below the anchor, their letters' tops in line.
    std::vector<Rect> expected;
    for (std::size_t i = 0; i < game.Words().size(); ++i) {
        // Each word's top text row is converted from game to window coordinates, then widened into
        // a line rectangle the same way LineAt does it.
        const int row =
            browser.GameToWindow({0, game.Anchor().y + 165 + 20 * static_cast<int>(i)}).y;
        expected.push_back({list.left, row - 2, list.right, row + 11});
    }
    EXPECT_EQ(g_textLineRects, expected);
    // One key per word means none of the word lines may come out blank.
    EXPECT_EQ(g_screenKeys.size(), game.Words().size());
}

}  // namespace
