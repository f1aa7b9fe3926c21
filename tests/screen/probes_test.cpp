#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "screen/game_screen.h"
#include "screen_fixture.h"
#include "sim/browser.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/message_wait.h"

namespace {

// The flag positions each screen state probes (the stalled probes 6, 7, 8 included).
const std::map<int, std::vector<int>> kProbedFlags = {
    {1, {1}},    {2, {10}},   {3, {11}}, {4, {13, 12}},    {5, {14}},  {6, {15}}, {7, {16}},
    {8, {5, 7}}, {9, {3, 8}}, {10, {9}}, {11, {4, 21, 6}}, {12, {19}}, {13, {0}}, {14, {18}},
};

class ProbesTest : public ScreenTest {
  protected:
    static bool Locate(GameScreen& screen) {
        for (int tick = 0; tick < 6; ++tick) {
            if (screen.LocateGame()) return true;
        }
        return false;
    }
    static char Probe(GameScreen& screen, int flag) {
        return flag == 19 ? screen.DetectPlayAgainButton() : screen.ProbeButton(flag);
    }
};

TEST_F(ProbesTest, EachProbeSeesExactlyTheButtonsShownInBothFaces) {
    for (const auto& [state, flags] : kProbedFlags) {
        for (const bool hover : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << state << (hover ? " hover" : ""));
            ResetReaderState();
            sim::Scene scene;
            scene.state = state;
            if (state == 11) scene.glassTemplate = 234;
            sim::Browser browser(sim::Game({scene}));
            sim::Game& game = browser.GetGame();
            PumpMessages();
            GameScreen screen;
            ASSERT_TRUE(Locate(screen));
            for (int flag : flags) {
                const std::optional<sim::ButtonView> button = game.Button(flag);
                // The magnifying glass is part of the picture, not a button of the game.
                const bool shown = flag == 21 ? scene.glassTemplate != 0 : button.has_value();
                if (hover && button) {
                    game.MoveCursor(button->centre);
                    browser.Refresh();
                    PumpMessages();
                    ASSERT_TRUE(screen.LocateGame());
                }
                EXPECT_EQ(Probe(screen, flag), shown ? 'X' : '.') << "flag " << flag;
                EXPECT_EQ(g_matchTolerance, 0);
            }
        }
    }
}

// A borderless window of a browser class on which a test draws templates where it likes.
class Canvas {
  public:
    Canvas() {
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = win::DefWindowProcA;
        windowClass.lpszClassName = "Chrome_WidgetWin_1";
        win::RegisterClassA(&windowClass);
        window_ =
            win::CreateWindowExA(0, "Chrome_WidgetWin_1", "Quorle", win::WS_POPUP | win::WS_VISIBLE,
                                 0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
        PumpMessages();
        const ReleasedDC dc(window_, win::GetDC(window_));
        const win::RECT all{0, 0, 900, 700};
        const GdiObject<win::HBRUSH> grey(win::CreateSolidBrush(0x00808080));
        win::FillRect(dc.get(), &all, grey.get());
    }
    ~Canvas() { win::DestroyWindow(window_); }

    // Draws template id with its top-left at (x, y), every channel moved by shift towards 128.
    void Draw(win::WORD id, int x, int y, int shift = 0) {
        const BitmapHandle bitmap(
            win::LoadBitmapA(win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(id)));
        win::BITMAP info;
        win::GetObjectA(bitmap.get(), sizeof(info), &info);
        const ReleasedDC dc(window_, win::GetDC(window_));
        const MemoryDC memory(dc.get());
        const ObjectSelection selection(memory.get(), bitmap.get());
        for (int ty = 0; ty < info.bmHeight; ++ty) {
            for (int tx = 0; tx < info.bmWidth; ++tx) {
                const win::COLORREF c = win::GetPixel(memory.get(), tx, ty);
                const auto move = [shift](int v) { return v < 128 ? v + shift : v - shift; };
                win::SetPixel(dc.get(), x + tx, y + ty,
                              win::RGB(static_cast<win::BYTE>(move(win::GetRValue(c))),
                                       static_cast<win::BYTE>(move(win::GetGValue(c))),
                                       static_cast<win::BYTE>(move(win::GetBValue(c)))));
            }
        }
    }
    // Draws template id centred on (x, y).
    void DrawCentred(win::WORD id, int x, int y, int width, int height) {
        Draw(id, x - width / 2, y - height / 2);
    }

  private:
    win::HWND window_ = nullptr;
};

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
    Canvas canvas;
    const Point a{300, 100};
    canvas.DrawCentred(186, a.x, a.y, 15, 15);
    canvas.Draw(187, a.x - 52 + b.dx, a.y + 336 + b.dy, b.shift);
    GameScreen screen;
    ASSERT_TRUE(ProbesTest::Locate(screen));
    ASSERT_EQ(g_screenState, 6);
    EXPECT_EQ(screen.ProbeButton(15), b.expected);
}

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
    Canvas canvas;
    const Point a{300, 100};
    canvas.DrawCentred(157, a.x, a.y, 9, 9);
    canvas.DrawCentred(224, a.x + 5, a.y + 487, 9, 9);
    canvas.DrawCentred(225, a.x - 112, a.y - 35, 9, 9);
    canvas.Draw(234, a.x - 60, a.y + 440, GetParam());
    GameScreen screen;
    ASSERT_TRUE(ProbesTest::Locate(screen));
    ASSERT_EQ(g_screenState, 11);
    EXPECT_EQ(screen.ProbeButton(21), GetParam() <= 10 ? 'X' : '.');
}

INSTANTIATE_TEST_SUITE_P(Shifts, GlassTolerance, testing::Values(0, 10, 11));

TEST_F(ProbesTest, ProbeOneMovesRectanglesZeroAndOneInStateOne) {
    sim::Scene scene;
    scene.state = 1;
    sim::Browser browser(sim::Game({scene}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(Locate(screen));
    ASSERT_EQ(screen.ProbeButton(1), 'X');
    EXPECT_EQ(screen.ButtonRect(0), screen.ButtonRect(1));
    const win::POINT centre = browser.GameToWindow(browser.GetGame().Button(1)->centre);
    EXPECT_EQ(screen.ButtonRect(1),
              (Rect{centre.x - 20, centre.y - 13, centre.x + 101, centre.y + 12}));
}

}  // namespace
