// The end-of-game screen's colour marks around template 998: the anchor test wants both orange
// strips and the grey box; the play-again probe wants the dark band, either strip and the box.
#include <gtest/gtest.h>

#include "page_window.h"
#include "screen/game_screen.h"
#include "sim/image.h"
#include "support/screen_fixture.h"

namespace {

constexpr win::COLORREF kBackground = 0x00606060;
constexpr win::COLORREF kOrange = 0x000096FF;
constexpr win::COLORREF kDarkGrey = 0x00212121;

// Colours the first count pixels of the box, row by row.
void Paint(sim::Image& page, const sim::Box& box, win::COLORREF colour, int count) {
    for (int y = box.top; y <= box.bottom && count > 0; ++y) {
        for (int x = box.left; x <= box.right && count > 0; ++x, --count) {
            sim::SetPixel(page, x, y, colour);
        }
    }
}

struct Marks {
    int lowerOrange;
    int upperOrange;
    int grey;   // in the top row of the grey box, above the dark band
    int black;  // in the dark band
};

// Template 998 centred on m with its marks.
void DrawEndMarks(sim::Image& page, win::POINT m, const Marks& marks) {
    sim::DrawTemplateAt(page, 998, m);
    Paint(page, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, kOrange, marks.lowerOrange);
    Paint(page, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, kOrange, marks.upperOrange);
    Paint(page, {m.x + 30, m.y - 12, m.x + 152, m.y - 12}, kDarkGrey, marks.grey);
    Paint(page, {m.x + 35, m.y - 8, m.x + 140, m.y + 10}, 0x00000000, marks.black);
}

struct AnchorCase {
    const char* name;
    int mx;
    Marks marks;
    bool byColour;
    bool leftThird;
};

class EndAnchor : public ScreenTest, public testing::WithParamInterface<AnchorCase> {};

// The page is 900 pixels wide, so its left third ends before x = 300. A plain state-12 anchor
// (template 231) stands elsewhere and decides when the colour test fails.
TEST_P(EndAnchor, NeedsBothStripsAndTheGreyBox) {
    const AnchorCase& c = GetParam();
    sim::Image page = sim::MakeImage(900, 700, kBackground);
    DrawEndMarks(page, {c.mx, 300}, c.marks);
    sim::DrawTemplateAt(page, 231, {600, 550});
    const PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    EXPECT_EQ(g_screenState, 12);
    EXPECT_EQ(screen.Anchor(), (c.byColour ? Point{c.mx, 300} : Point{600, 550}));
    EXPECT_EQ(g_anchorInLeftThird, c.leftThird);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, EndAnchor,
    testing::Values(AnchorCase{"AllMarksLeftThird", 299, {10, 10, 21, 0}, true, true},
                    AnchorCase{"AllMarksMiddle", 300, {10, 10, 21, 0}, true, false},
                    AnchorCase{"LowerStripNine", 250, {9, 10, 21, 0}, false, false},
                    AnchorCase{"UpperStripNine", 250, {10, 9, 21, 0}, false, false},
                    AnchorCase{"GreyTwenty", 250, {10, 10, 20, 0}, false, false}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

struct PlayAgainCase {
    const char* name;
    Marks marks;
    bool fallbackShown;  // template 232 drawn in rectangle 2
    char expected;
    bool greyBox;  // rectangle 19 becomes the grey box; otherwise the fallback's rectangle
};

class PlayAgain : public ScreenTest, public testing::WithParamInterface<PlayAgainCase> {};

// Anchor A by template 231; template 998 at M = A + (40, 20), inside rectangle 19, never with
// both strips, so that the anchor test itself does not take M.
TEST_P(PlayAgain, NeedsTheDarkBandEitherStripAndTheGreyBox) {
    const PlayAgainCase& c = GetParam();
    const win::POINT a{300, 300};
    const win::POINT m{a.x + 40, a.y + 20};
    const win::POINT fallback{a.x + 250, a.y + 10};  // inside rectangle 2
    sim::Image page = sim::MakeImage(900, 700, kBackground);
    sim::DrawTemplateAt(page, 231, a);
    DrawEndMarks(page, m, c.marks);
    if (c.fallbackShown) sim::DrawTemplateAt(page, 232, fallback);
    const PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_EQ(screen.Anchor(), (Point{a.x, a.y}));

    EXPECT_EQ(screen.DetectPlayAgainButton(), c.expected);
    EXPECT_EQ(g_matchTolerance, 0);
    if (c.greyBox) {
        EXPECT_EQ(screen.ButtonRect(19), (Rect{m.x + 30, m.y - 12, m.x + 152, m.y + 15}));
    } else if (c.expected == 'X') {
        const Rect moved{fallback.x - 18, fallback.y - 35, fallback.x + 97, fallback.y + 9};
        EXPECT_EQ(screen.ButtonRect(19), moved);
        EXPECT_EQ(screen.ButtonRect(2), moved);
    } else {
        EXPECT_EQ(screen.ButtonRect(19), (Rect{a.x - 82, a.y - 66, a.x + 216, a.y + 86}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, PlayAgain,
    testing::Values(PlayAgainCase{"UpperStripOnly", {0, 10, 0, 60}, false, 'X', true},
                    PlayAgainCase{"LowerStripOnly", {10, 0, 0, 60}, false, 'X', true},
                    PlayAgainCase{"DarkBandTooThinFallsBack", {0, 10, 21, 49}, true, 'X', false},
                    PlayAgainCase{"NoStripFallsBack", {0, 0, 21, 60}, true, 'X', false},
                    PlayAgainCase{"NothingFound", {0, 0, 21, 60}, false, '.', false}),
    [](const testing::TestParamInfo<PlayAgainCase>& info) { return std::string(info.param.name); });

}  // namespace
