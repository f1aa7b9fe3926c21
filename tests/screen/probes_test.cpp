/*
 * Checks the game screen's button probes against a simulated game. For states 1 to 14, every
 * probed flag must give 'X' exactly when the game shows that button, both with the cursor away and
 * with it resting on the button. Parameterised cases then draw one template by hand on a grey page
 * to pin down a probe's search to its rectangle and its colour tolerance: probe 15 of state 6, and
 * the magnifying glass of state 11. A last test checks that a matching probe 1 rewrites rectangles
 * 0 and 1. Every test locates the game before probing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_window.h"
#include "screen/game_screen.h"
#include "sim/browser.h"
#include "sim/image.h"
#include "support/browser_game_fixture.h"
#include "support/located_game.h"
#include "support/probed_flags.h"
#include "toolkit/message_wait.h"

namespace {

using ProbesTest = ScreenTest;

TEST_F(ProbesTest, EachProbeSeesExactlyTheButtonsShownInBothFaces) {
    // States 1 to 14 inclusive, each probed twice: once with the cursor wherever it lies and once
    // with it on each shown button.
    for (int state = 1; state <= 14; ++state) {
        const std::vector<int> flags = ProbedFlags(state, true);
        for (const bool hover : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << state << (hover ? " hover" : ""));
            sim::Scene scene = MakeScene(state);
            // The hidden-object scene gets glass template 234, the one probe 21 searches for in
            // GlassTolerance below.
            if (state == 11) scene.glassTemplate = 234;
            LocatedGame shown(scene);
            ASSERT_TRUE(shown.located());
            for (int flag : flags) {
                const std::optional<sim::ButtonView> button = shown.game().Button(flag);
                // Hover is only tried on buttons the game has. After the cursor moves, the page is
                // repainted and the screen located again before the probe reads it.
                if (hover && button) {
                    shown.game().MoveCursor(button->centre);
                    shown.Repaint();
                    ASSERT_TRUE(shown.screen().LocateGame());
                }
                EXPECT_EQ(ProbeFlag(shown.screen(), flag),
                          GameShows(shown.game(), flag) ? 'X' : '.')
                    << "flag " << flag;
                // Each probe must leave the shared match tolerance at 0, so a tolerance raised
                // inside one probe does not carry into the next.
                EXPECT_EQ(g_matchTolerance, 0);
            }
        }
    }
}

// A grey page on which a test draws templates where it likes.
sim::Image GreyPage() {
    // COLORREF 0x00808080 has 128 in every channel, the value DrawShifted moves towards.
    return sim::MakeImage(900, 700, 0x00808080);
}

// Draws template id with its top-left at (x, y), every channel moved by shift towards 128.
void DrawShifted(sim::Image& page, int id, int x, int y, int shift) {
    const sim::Image& image = sim::TemplateImage(id);
    const auto move = [shift](int v) {
        // Channels below 128 gain shift and the rest lose it. With shift 25, 0 becomes 25 and 255
        // becomes 230, so every channel ends exactly shift away from the template.
        return static_cast<win::BYTE>(v < 128 ? v + shift : v - shift);
    };
    for (int ty = 0; ty < image.height; ++ty) {
        for (int tx = 0; tx < image.width; ++tx) {
            const win::COLORREF c = sim::PixelAt(image, tx, ty);
            sim::SetPixel(page, x + tx, y + ty,
                          win::RGB(move(win::GetRValue(c)), move(win::GetGValue(c)),
                                   move(win::GetBValue(c))));
        }
    }
}

// One placement of template 187 against rectangle 15, the shift applied to its colours, and the
// probe result that placement must give.
struct Boundary {
    const char* name;
    int dx;  // template's top-left relative to the rectangle's top-left
    int dy;
    int shift;
    char expected;
};

class ProbeBoundaries : public ProbesTest, public testing::WithParamInterface<Boundary> {};

// Probe 15 of the state-6 screen: rectangle 15 is (X-52, Y+336)-(X+130, Y+393), 183 x 58
// pixels, and its template 187 is 14 x 11.
TEST_P(ProbeBoundaries, TheRectangleAndTheToleranceBoundTheSearch) {
    const Boundary& b = GetParam();
    sim::Image page = GreyPage();
    const win::POINT a{300, 100};
    sim::DrawTemplateAt(page, 186, a);
    // The anchor at (300, 100) puts the rectangle's top-left at (248, 436), and the template's
    // top-left at that point plus (dx, dy).
    DrawShifted(page, 187, a.x - 52 + b.dx, a.y + 336 + b.dy, b.shift);
    const PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_EQ(g_screenState, 6);
    EXPECT_EQ(screen.ProbeButton(15), b.expected);
}

// BottomRightInside uses dx 169 and dy 47, so the template's last pixel is (248+169+13, 436+47+10)
// = (430, 493), the rectangle's corner. Each One... case moves the template a single pixel past an
// edge. The shift pair shows that a per-channel difference of 25 still matches and 26 does not.
INSTANTIATE_TEST_SUITE_P(
    Probe15, ProbeBoundaries,
    testing::Values(Boundary{"TopLeftInside", 0, 0, 0, 'X'},
                    Boundary{"BottomRightInside", 183 - 14, 58 - 11, 0, 'X'},
                    Boundary{"OneLeftOfTheRectangle", -1, 0, 0, '.'},
                    Boundary{"OneAboveTheRectangle", 0, -1, 0, '.'},
                    Boundary{"OneRightOfTheRectangle", 183 - 14 + 1, 0, 0, '.'},
                    Boundary{"OneBelowTheRectangle", 0, 58 - 11 + 1, 0, '.'},
                    Boundary{"Tolerance25", 10, 5, 25, 'X'},
                    Boundary{"Tolerance26", 10, 5, 26, '.'}),
    [](const testing::TestParamInfo<Boundary>& info) { return std::string(info.param.name); });

// The hidden-object screen: anchor 157 with its two companions, and the magnifying glass 234
// in rectangle 21, (X-114, Y+400)-(X+5, Y+482).
class GlassTolerance : public ProbesTest, public testing::WithParamInterface<int> {};

TEST_P(GlassTolerance, MatchesAtTenNotEleven) {
    sim::Image page = GreyPage();
    const win::POINT a{300, 100};
    sim::DrawTemplateAt(page, 157, a);
    sim::DrawTemplateAt(page, 224, {a.x + 5, a.y + 487});
    sim::DrawTemplateAt(page, 225, {a.x - 112, a.y - 35});
    // The glass goes at (240, 540), well inside rectangle 21, which spans (186, 500)-(305, 582)
    // for this anchor.
    DrawShifted(page, 234, a.x - 60, a.y + 440, GetParam());
    const PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_EQ(g_screenState, 11);
    EXPECT_EQ(screen.ProbeButton(21), GetParam() <= 10 ? 'X' : '.');
}

// The three shifts sit on both sides of the limit: 0 and 10 must match, 11 must not.
INSTANTIATE_TEST_SUITE_P(Shifts, GlassTolerance, testing::Values(0, 10, 11));

// After probe 1 matches, rectangle 0 is set equal to rectangle 1, and rectangle 1 is rebuilt
// around the button's centre in window coordinates. For example, centre (400, 300) gives (380,
// 287)-(501, 312).
TEST_F(ProbesTest, ProbeOneMovesRectanglesZeroAndOneInStateOne) {
    LocatedGame shown(MakeScene(1));
    ASSERT_TRUE(shown.located());
    GameScreen& screen = shown.screen();
    ASSERT_EQ(screen.ProbeButton(1), 'X');
    EXPECT_EQ(screen.ButtonRect(0), screen.ButtonRect(1));
    const Point centre = shown.InWindow(shown.game().Button(1)->centre);
    EXPECT_EQ(screen.ButtonRect(1),
              (Rect{centre.x - 20, centre.y - 13, centre.x + 101, centre.y + 12}));
}

}  // namespace
