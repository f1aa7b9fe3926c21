/*
 * Tests text drawing and measuring on an off-screen canvas. They cover font metrics and the faces
 * used to draw Windows faces, dialog character dimensions, DrawTextA's clipping, placement,
 * measuring and return value, and MulDiv's rounding. Ink and InkOf turn a canvas into the bounding
 * box and count of pixels that differ from the background, and the drawing tests compare that box
 * with rectangles and edges. SelectedFont keeps a font selected into a canvas's DC for one scope.
 */
#include <algorithm>

#include "platform_fixture.h"
#include "support/colours.h"
#include "support/gdi_canvas.h"

namespace {

using TextTest = PlatformTest;

// A bounding box with exclusive right and bottom. Left and top start too large and right and
// bottom start at -1, so the first inked pixel sets all four. A box that never changes means count
// is 0.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
};

// Where pixels differ from the background colour.
Ink InkOf(const GdiCanvas& canvas, int width, win::COLORREF background) {
    // Pixels come in rows of width, so index i sits at x = i % width and y = i / width. With width
    // 120, pixel 250 is at (10, 2) and widens the box to at least right 11 and bottom 3. width
    // must be the canvas's own width, or rows are misread.
    Ink ink;
    std::vector<win::COLORREF> pixels = canvas.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == background) continue;
        int x = static_cast<int>(i) % width;
        int y = static_cast<int>(i) / width;
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
        ++ink.count;
    }
    return ink;
}

// Creates a font and keeps it selected into dc for the object's lifetime, then restores the old
// object before deleting the font. old_ is initialised from font_, which works because members are
// initialised in declaration order and font_ comes first.
class SelectedFont {
  public:
    SelectedFont(win::HDC dc, int height, int weight, const char* face)
        : dc_(dc),
          font_(win::CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, win::DEFAULT_CHARSET, 0, 0,
                                 win::PROOF_QUALITY, 0, face)),
          old_(win::SelectObject(dc, font_)) {}
    ~SelectedFont() {
        win::SelectObject(dc_, old_);
        win::DeleteObject(font_);
    }

  private:
    win::HDC dc_;
    win::HFONT font_;
    win::HGDIOBJ old_;
};

TEST_F(TextTest, WindowsFacesAndSizesGiveMetricsOfTheSystemFont) {
    GdiCanvas canvas(10, 10);
    // Windows faces and an empty face must each give a 13-pixel character with an ascent of at
    // least 12 and a cell no taller than 18.
    for (const char* face : {"Arial", "MS Sans Serif", ""}) {
        SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, face);
        win::TEXTMETRICA metrics;
        ASSERT_TRUE(win::GetTextMetricsA(canvas.dc(), &metrics)) << face;
        EXPECT_GE(metrics.tmAscent, 12) << face;
        EXPECT_LE(metrics.tmHeight, 18) << face;
    }
    win::SIZE normal, bold;
    {
        SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, "Arial");
        win::GetTextExtentPoint32A(canvas.dc(), "Monitoring game...", 18, &normal);
    }
    {
        SelectedFont font(canvas.dc(), -13, win::FW_BOLD, "Arial");
        win::GetTextExtentPoint32A(canvas.dc(), "Monitoring game...", 18, &bold);
    }
    EXPECT_GT(bold.cx, normal.cx);
    EXPECT_GT(normal.cx, 60);
    // A positive height is the whole cell.
    SelectedFont cell(canvas.dc(), 11, 200, nullptr);
    win::TEXTMETRICA metrics;
    win::GetTextMetricsA(canvas.dc(), &metrics);
    EXPECT_NEAR(metrics.tmHeight, 11, 1);
}

// Windows faces are drawn with the free faces made with their metrics; faces without one with the
// generic sans-serif family.
TEST_F(TextTest, WindowsFacesAreDrawnWithTheirMetricTwins) {
    GdiCanvas canvas(10, 10);
    // Measures a fixed string in the given face. Equal widths for a face and its counterpart show
    // that one font draws both.
    const auto width = [&](const char* face) {
        SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, face);
        win::SIZE size{};
        win::GetTextExtentPoint32A(canvas.dc(), "Searching for game area", 23, &size);
        return size.cx;
    };
    const struct {
        const char* face;
        const char* drawnWith;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans Narrow"},
        {"Tahoma", "sans-serif"},
        {"", "sans-serif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(width(c.face), width(c.drawnWith)) << c.face;
    // Arial draws narrower than the generic family, and Courier New differs from Arial, so the
    // checks above can tell the families apart.
    EXPECT_LT(width("Arial"), width("sans-serif"));
    EXPECT_NE(width("Courier New"), width("Arial"));
}

// Dialog units come from the dialog font's mean letter width and cell height: the bitmap face of
// the dialogs has Arial's, whatever narrower face draws it.
TEST_F(TextTest, CharDimensionsOfTheDialogFaceAreThePlatformsSixByThirteen) {
    GdiCanvas canvas(10, 10);
    for (const char* face : {"MS Sans Serif", "Arial"}) {
        SelectedFont font(canvas.dc(), -11, win::FW_NORMAL, face);
        win::LONG height = 0;
        win::TEXTMETRICA metrics;
        // For an 11-pixel character, both faces give a mean width of 6 and a cell of 13; the
        // function returns the width and writes the cell to height and metrics. A null DC returns
        // 0.
        EXPECT_EQ(win::GdiGetCharDimensions(canvas.dc(), &metrics, &height), 6) << face;
        EXPECT_EQ(height, 13) << face;
        EXPECT_EQ(metrics.tmHeight, 13) << face;
    }
    EXPECT_EQ(win::GdiGetCharDimensions(nullptr, nullptr, nullptr), 0);
}

TEST_F(TextTest, DrawTextStaysInsideItsRectangle) {
    GdiCanvas canvas(120, 40);
    canvas.Fill(kWhite);
    SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, "Arial");
    win::SetBkMode(canvas.dc(), win::TRANSPARENT);
    win::RECT rect{10, 8, 50, 20};
    // Plain DrawTextA clips to its rectangle, so the ink stays within 10..50 by 8..20 even though
    // the text is longer. The same call with DT_NOCLIP leaves ink beyond x 60.
    EXPECT_GT(win::DrawTextA(canvas.dc(), "A line much longer than its box", -1, &rect,
                             win::DT_SINGLELINE),
              0);
    Ink ink = InkOf(canvas, 120, kWhite);
    ASSERT_GT(ink.count, 20);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 8);
    EXPECT_LE(ink.right, 50);
    EXPECT_LE(ink.bottom, 20);
    // Without clipping the same text runs on past the box.
    canvas.Fill(kWhite);
    win::DrawTextA(canvas.dc(), "A line much longer than its box", -1, &rect,
                   win::DT_SINGLELINE | win::DT_NOCLIP);
    EXPECT_GT(InkOf(canvas, 120, kWhite).right, 60);
}

// Glyphs that hang over the bitmap's edges on every side are cut there.
TEST_F(TextTest, TextPastTheBitmapsEdgesIsCutAtThem) {
    GdiCanvas canvas(30, 12);
    canvas.Fill(kWhite);
    SelectedFont font(canvas.dc(), -20, win::FW_BOLD, "Arial");
    win::SetBkMode(canvas.dc(), win::OPAQUE);
    win::SetBkColor(canvas.dc(), win::RGB(0, 255, 0));
    // Each origin pushes glyphs over one or more edges, including negative coordinates. With no
    // clipping the bitmap itself cuts them, so the ink box is exactly the 30 by 12 canvas.
    for (win::POINT at : {win::POINT{-7, -9}, win::POINT{20, 4}, win::POINT{-3, 6}}) {
        win::RECT rect{at.x, at.y, at.x + 200, at.y + 40};
        win::DrawTextA(canvas.dc(), "Wg&Mj", -1, &rect, win::DT_SINGLELINE | win::DT_NOCLIP);
        EXPECT_TRUE(win::TextOutA(canvas.dc(), at.x, at.y, "Wg", 2));
    }
    Ink ink = InkOf(canvas, 30, kWhite);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, 30);
    EXPECT_EQ(ink.bottom, 12);
}

TEST_F(TextTest, CentredTextSitsInTheMiddleAndOpaqueModeFillsBehindIt) {
    GdiCanvas canvas(200, 30);
    canvas.Fill(kWhite);
    SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, "Arial");
    win::SetBkMode(canvas.dc(), win::TRANSPARENT);
    win::SetTextColor(canvas.dc(), win::RGB(0, 0, 255));
    win::RECT rect{0, 0, 200, 30};
    win::DrawTextA(canvas.dc(), "Hint", -1, &rect, win::DT_CENTER | win::DT_SINGLELINE);
    Ink ink = InkOf(canvas, 200, kWhite);
    // The ink's midpoint lies within 3 pixels of 100, and in transparent mode the corner stays
    // white.
    EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);
    EXPECT_EQ(win::GetPixel(canvas.dc(), 1, 1), kWhite);

    canvas.Fill(kWhite);
    win::SetBkMode(canvas.dc(), win::OPAQUE);
    win::SetBkColor(canvas.dc(), win::RGB(0, 255, 0));
    win::RECT left{0, 0, 200, 30};
    win::DrawTextA(canvas.dc(), "Hint", -1, &left, win::DT_SINGLELINE);
    // In opaque mode the background colour fills only behind the text's own extent. The top-left
    // corner turns green, while x 150, past the short word, stays white.
    EXPECT_EQ(win::GetPixel(canvas.dc(), 0, 0), win::RGB(0, 255, 0));
    EXPECT_EQ(win::GetPixel(canvas.dc(), 150, 0), kWhite);
}

TEST_F(TextTest, CalcRectMeasuresWithoutDrawingAndWrapsWords) {
    GdiCanvas canvas(200, 100);
    canvas.Fill(kWhite);
    SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, "Arial");
    win::RECT one{0, 0, 200, 0};
    int height =
        win::DrawTextA(canvas.dc(), "Play && win", -1, &one, win::DT_CALCRECT | win::DT_SINGLELINE);
    EXPECT_EQ(one.bottom, height);
    win::SIZE extent;
    win::GetTextExtentPoint32A(canvas.dc(), "Play & win", 10, &extent);
    EXPECT_EQ(one.right, extent.cx);
    win::RECT wrapped{0, 0, 60, 0};
    // With word breaks in a 60-pixel width, the returned height is at least two lines.
    int lines = win::DrawTextA(canvas.dc(), "several short words here", -1, &wrapped,
                               win::DT_CALCRECT | win::DT_WORDBREAK) /
                height;
    EXPECT_GE(lines, 2);
    EXPECT_EQ(InkOf(canvas, 200, kWhite).count, 0);
}

// The height of the text, or for a single line placed at the middle or the bottom, the distance
// from the rectangle's top to the bottom of the line.
TEST_F(TextTest, DrawTextReturnsTheHeightOrTheBottomOfAPlacedLine) {
    GdiCanvas canvas(200, 100);
    SelectedFont font(canvas.dc(), -13, win::FW_NORMAL, "Arial");
    win::TEXTMETRICA metrics;
    ASSERT_TRUE(win::GetTextMetricsA(canvas.dc(), &metrics));
    const int line = metrics.tmHeight;
    struct Case {
        win::UINT format;
        int expected;
    };
    const Case cases[] = {
        {win::DT_SINGLELINE, line},
        {win::DT_SINGLELINE | win::DT_VCENTER, (60 - line) / 2 + line},
        {win::DT_SINGLELINE | win::DT_BOTTOM, 60},
        {win::DT_VCENTER, line},  // placing needs a single line
        {win::DT_CALCRECT | win::DT_SINGLELINE | win::DT_VCENTER, line},
    };
    for (const Case& c : cases) {
        win::RECT rect{10, 20, 190, 80};
        EXPECT_EQ(win::DrawTextA(canvas.dc(), "Hint", -1, &rect, c.format), c.expected) << c.format;
    }
}

TEST_F(TextTest, MulDivRoundsHalfAwayFromZeroAndRefusesWhatCannotBe) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    // The product is exact before dividing, and halves round away from zero. 10 * 96 / 72 = 13.33
    // gives 13, 8 * 96 / 72 = 10.67 gives 11, 3 / 2 gives 2, -3 / 2 gives -2, and -15 / -2 = 7.5
    // gives 8. A zero denominator, or a quotient beyond int such as 0x7FFFFFFF * 4 / 2, gives -1,
    // while 0x7FFFFFFF * 2 / 2 comes back whole.
    for (const Case& c : {Case{10, 96, 72, 13}, Case{8, 96, 72, 11}, Case{3, 1, 2, 2},
                          Case{-3, 1, 2, -2}, Case{-5, 3, -2, 8}, Case{7, 1, 0, -1},
                          Case{0x7FFFFFFF, 4, 2, -1}, Case{0x7FFFFFFF, 2, 2, 0x7FFFFFFF}})
        EXPECT_EQ(win::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

}  // namespace
