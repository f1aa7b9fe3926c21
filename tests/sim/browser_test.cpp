/*
 * Tests the simulated browser that hosts the game: its window classes and titles for each browser
 * kind, where the page sits and what it shows on screen, zoom and its reset by Ctrl+0, the resize
 * the reader asks for, clicks that move the game between scenes, hover faces, and decoy windows.
 * Most tests build a Browser around a Game and pump messages so the windows paint. They then
 * compare desktop pixels or the reader's globals with what the game says. The GameScreen reader is
 * driven as the program drives it, so its probes and clicks are checked against the simulation
 * too.
 */
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "sim/browser.h"
#include "sim/decoys.h"
#include "support/probed_flags.h"
#include "support/screen_fixture.h"
#include "support/template_override.h"
#include "toolkit/message_wait.h"
#include "toolkit/mouse_input.h"

namespace {

using sim::Browser;
using sim::BrowserKind;
using sim::BrowserOptions;
using sim::Game;

using BrowserTest = ScreenTest;

// The zero-filled buffer makes a failed call return an empty string.
std::string ClassOf(win::HWND window) {
    char name[128] = {};
    win::GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TitleOf(win::HWND window) {
    char text[256] = {};
    win::GetWindowTextA(window, text, sizeof text);
    return text;
}

// The screen's pixels of the page against the game's own drawing, scaled by the zoom.
bool PageOnScreenIs(const Browser& browser, const sim::Image& expected, double zoom) {
    const win::POINT origin = browser.GameToScreen({0, 0});
    for (int y = 0; y < 560; y += 7) {
        for (int x = 0; x < 800; x += 7) {
            const win::COLORREF want =
                sim::PixelAt(expected, static_cast<int>(x / zoom), static_cast<int>(y / zoom));
            if (desktop::ScreenPixel(origin.x + x, origin.y + y) != want) return false;
        }
    }
    return true;
}

void PressCtrlZero() {
    // Ctrl down, 0 down, 0 up, Ctrl up. Entries from index 2 on are sent as key releases.
    const win::WORD keys[] = {win::VK_CONTROL, '0', '0', win::VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        win::INPUT input{};
        input.type = win::INPUT_KEYBOARD;
        input.ki.wVk = keys[i];
        input.ki.dwFlags = i >= 2 ? win::KEYEVENTF_KEYUP : 0;
        win::SendInput(1, &input, sizeof input);
    }
    PumpMessages();
}

// The default page is 848 x 600, lies below the browser bar, and its window is brought to the
// foreground.
TEST_F(BrowserTest, ChromeShowsTheGameBelowItsBar) {
    Browser browser(Game::DefaultFlow());
    PumpMessages();
    EXPECT_EQ(ClassOf(browser.Window()), "Chrome_WidgetWin_1");
    EXPECT_EQ(ClassOf(browser.Page()), "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(TitleOf(browser.Window()), "Quorle - Dozo");
    EXPECT_EQ(win::GetForegroundWindow(), browser.Window());
    EXPECT_EQ(browser.PageSize().cx, 848);
    EXPECT_EQ(browser.PageSize().cy, 600);
    EXPECT_GE(browser.PageOrigin().y, sim::kBrowserBarHeight);
    EXPECT_TRUE(PageOnScreenIs(browser, browser.GetGame().Render(), 1.0));
}

TEST_F(BrowserTest, EachBrowserHasItsClassesAndEdgeItsTitledCoreWindow) {
    const std::pair<BrowserKind, const char*> kinds[] = {
        {BrowserKind::InternetExplorer, "IEFrame"},
        {BrowserKind::Firefox, "MozillaWindowClass"},
        {BrowserKind::Edge, "ApplicationFrameWindow"}};
    // For every kind, the page is a direct child of the frame. Only the Edge kind also gets its
    // own page class and page title.
    for (const auto& [kind, frameClass] : kinds) {
        BrowserOptions options;
        options.kind = kind;
        Browser browser(Game::DefaultFlow(), options);
        EXPECT_EQ(ClassOf(browser.Window()), frameClass);
        EXPECT_EQ(win::GetParent(browser.Page()), browser.Window());
        if (kind == BrowserKind::Edge) {
            EXPECT_EQ(ClassOf(browser.Page()), "Windows.UI.Core.CoreWindow");
            EXPECT_EQ(TitleOf(browser.Page()), "Microsoft Edge");
        }
        PumpMessages();
        EXPECT_TRUE(PageOnScreenIs(browser, browser.GetGame().Render(), 1.0)) << frameClass;
    }
}

TEST_F(BrowserTest, ZoomScalesThePageUntilCtrlZero) {
    BrowserOptions options;
    options.zoom = 1.25;
    Browser browser(Game::DefaultFlow(), options);
    PumpMessages();
    // At zoom 1.25, only 678 x 480 game pixels fit in the 848 x 600 page, so the expected image is
    // rendered at that size.
    sim::Image viewport =
        sim::MakeImage(static_cast<int>(848 / 1.25), static_cast<int>(600 / 1.25), 0);
    browser.GetGame().Render(viewport);
    EXPECT_TRUE(PageOnScreenIs(browser, viewport, 1.25));
    // A click lands where the zoomed page shows the button.
    const sim::ButtonView play = *browser.GetGame().Button(1);
    // The click lands 3 pixels inside the play button's hit box, converted through the zoom, and
    // must advance the game to scene 1.
    const win::POINT p = browser.GameToWindow({play.hit.left + 3, play.hit.top + 3});
    ClickInRectOnce(browser.Window(), {p.x, p.y, p.x + 1, p.y + 1}, kPrimaryButton, true, 20, 0);
    PumpMessages();
    EXPECT_EQ(browser.GetGame().SceneIndex(), 1);

    PressCtrlZero();
    EXPECT_EQ(browser.Zoom(), 1.0);
    EXPECT_TRUE(PageOnScreenIs(browser, browser.GetGame().Render(), 1.0));
}

// Only a key press of '0' is sent, with no Ctrl and no release, so the zoom must stay at 0.9.
TEST_F(BrowserTest, ZeroWithoutCtrlLeavesTheZoom) {
    BrowserOptions options;
    options.zoom = 0.9;
    Browser browser(Game::DefaultFlow(), options);
    win::INPUT input{};
    input.type = win::INPUT_KEYBOARD;
    input.ki.wVk = '0';
    win::SendInput(1, &input, sizeof input);
    PumpMessages();
    EXPECT_EQ(browser.Zoom(), 0.9);
}

// A 930 x 655 page differs from the game's 848 x 600, so the reader asks for a resize. By the end
// of the ticks, the page is back to 848 x 600 and draws correctly.
TEST_F(BrowserTest, ResizingTheWindowResizesThePageAndTheEdgeMarkStaysInTheStrip) {
    BrowserOptions options;
    options.pageWidth = 930;
    options.pageHeight = 655;
    Browser browser(Game::DefaultFlow(), options);
    PumpMessages();
    // The reader resizes the window at the start of a tick, before its snapshot, which then shows
    // the page before it is drawn again. Every other tick sees the edge mark in the strip.
    GameScreen screen;
    for (int tick = 0; tick < 6; ++tick) {
        const win::SIZE before = browser.PageSize();
        screen.LocateGame();
        const win::SIZE after = browser.PageSize();
        PumpMessages();
        // Ticks on which LocateGame itself changed the page size see a stale snapshot and are
        // skipped. Every other tick must report the resize and put the edge mark 80 rows below the
        // page origin.
        if (after.cx != before.cx || after.cy != before.cy) continue;
        ASSERT_TRUE(g_resizeNeeded) << tick;
        EXPECT_EQ(g_edgeMarkPoint.y, browser.PageOrigin().y + 80);
    }
    EXPECT_EQ(browser.PageSize().cx, 848);
    EXPECT_EQ(browser.PageSize().cy, 600);
    EXPECT_TRUE(PageOnScreenIs(browser, browser.GetGame().Render(), 1.0));
}

TEST_F(BrowserTest, EdgeMarkSitsFiveHundredTwentyAboveAPageOfTheGamesHeight) {
    BrowserOptions options;
    options.kind = BrowserKind::Edge;
    options.pageHeight = 640;
    Browser browser(Game::DefaultFlow(), options);
    PumpMessages();
    GameScreen screen;
    screen.LocateGame();
    ASSERT_TRUE(g_resizeNeeded);
    win::RECT f{}, c{};
    win::GetWindowRect(browser.Window(), &f);
    win::GetWindowRect(browser.Page(), &c);
    // The reader's target page height for Edge.
    EXPECT_EQ(g_edgeMarkPoint.y + f.top - c.top + 520, 600);
}

// Clicks with the program's own click function on the rectangle the reader's probe leaves.
TEST_F(BrowserTest, ClickingEachProbedButtonMovesTheGameAsTheSceneListSays) {
    // For each scene of the round, the game is shown afresh and the reader state reset before
    // locating. Each matching probe's rectangle is then clicked, and the game must land on the
    // scene the list names for that flag, with kNextRound meaning scene 0. After each click the
    // scene is restored and located again, so the next flag is probed on the same picture.
    const std::vector<sim::Scene> round = Game::DefaultRound(7);
    Browser browser{Game(round, true)};
    for (size_t i = 0; i < round.size(); ++i) {
        browser.GetGame().GoTo(static_cast<int>(i));
        browser.Refresh();
        PumpMessages();
        ResetReaderState();
        GameScreen screen;
        ASSERT_TRUE(LocateWithinSweep(screen));
        ASSERT_EQ(g_screenState, round[i].state);
        for (int flag : ProbedFlags(round[i].state, true)) {
            if (flag == 21 || ProbeFlag(screen, flag) != 'X') continue;
            ASSERT_TRUE(ClickInRectOnce(browser.Window(), screen.ButtonRect(flag), kPrimaryButton,
                                        true, 20, 0));
            PumpMessages();
            const int target = round[i].next.at(flag);
            EXPECT_EQ(browser.GetGame().SceneIndex(), target == sim::kNextRound ? 0 : target)
                << "scene " << i << " flag " << flag;
            browser.GetGame().GoTo(static_cast<int>(i));
            browser.Refresh();
            PumpMessages();
            ASSERT_TRUE(screen.LocateGame());
        }
    }
}

TEST_F(BrowserTest, ClickedObjectsAndDifferencesAreFound) {
    sim::Scene objects;
    objects.state = 11;
    sim::Scene differences;
    differences.state = 9;
    Browser browser(Game({objects, differences}));
    PumpMessages();
    // Object 3 is clicked inside a 6 x 6 rectangle around a point 2 pixels in from its box's
    // corner, which must mark exactly one object found.
    const sim::Box box = browser.GetGame().Objects()[3].box;
    const win::POINT p = browser.GameToWindow({box.left + 2, box.top + 2});
    ClickInRectOnce(browser.Window(), {p.x - 3, p.y - 3, p.x + 3, p.y + 3}, kPrimaryButton, true,
                    20, 0);
    PumpMessages();
    EXPECT_TRUE(browser.GetGame().Objects()[3].found);
    EXPECT_EQ(browser.GetGame().FoundCount(), 1);

    browser.GetGame().GoTo(1);
    browser.Refresh();
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_EQ(g_screenState, 9);
    screen.FindDifferences();
    // FindDifferences must find one point per difference. Clicking every point must complete the
    // picture and bring up button 3.
    const PointList points = g_differencePoints;
    ASSERT_EQ(points.size(), browser.GetGame().Differences().size());
    for (const Point& q : points) {
        ClickInRectOnce(browser.Window(), {q.x - 1, q.y - 1, q.x + 1, q.y + 1}, kPrimaryButton,
                        false, 0, 0);
        PumpMessages();
    }
    EXPECT_TRUE(browser.GetGame().Complete());
    EXPECT_TRUE(browser.GetGame().Button(3).has_value());
}

TEST_F(BrowserTest, HoveringAButtonShowsItsHoverFace) {
    sim::Scene scene;
    scene.state = 13;
    Browser browser(Game({scene}));
    const sim::ButtonView go = *browser.GetGame().Button(0);
    const win::POINT p = browser.GameToWindow(go.centre);
    // The cursor rests on the go button without clicking, so the game draws that button's hover
    // face.
    MoveMouseInWindow(browser.Window(), {p.x, p.y}, false, 0);
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    EXPECT_EQ(screen.ProbeButton(0), 'X');
    // Only the hover face matches: without it the probe sees nothing.
    const TemplateOverride unserved(175);
    EXPECT_EQ(screen.ProbeButton(0), '.');
}

// The small browser is exactly 450 x 400, the largest size the window search rejects. The cover
// window must be the one hit at the game's anchor point on screen.
TEST_F(BrowserTest, DecoyWindowsAreWhatTheyClaim) {
    const auto taskbar = sim::MakeTaskbar();
    EXPECT_EQ(ClassOf(taskbar->Handle()), "Shell_TrayWnd");
    const auto dialog = sim::MakeDialogDecoy(300, 100);
    EXPECT_EQ(ClassOf(dialog->Handle()), "#32770");
    const auto small = sim::MakeSmallBrowser(100, 100);
    win::RECT r{};
    win::GetWindowRect(small->Handle(), &r);
    EXPECT_EQ(r.right - r.left, 450);
    EXPECT_EQ(r.bottom - r.top, 400);
    const auto buttons = sim::MakeButtonHost(50, 50);
    EXPECT_NE(ClassOf(buttons->Handle()).find("Button"), std::string::npos);

    BrowserOptions hidden;
    hidden.visible = false;
    Browser invisible(Game::DefaultFlow(), hidden);
    EXPECT_FALSE(win::IsWindowVisible(invisible.Window()));
    BrowserOptions minimised;
    minimised.minimized = true;
    Browser iconic(Game::DefaultFlow(), minimised);
    EXPECT_TRUE(win::IsIconic(iconic.Window()));
    BrowserOptions untitled;
    untitled.title = "";
    Browser nameless(Game::DefaultFlow(), untitled);
    EXPECT_EQ(win::GetWindowTextLengthA(nameless.Window()), 0);
    BrowserOptions store;
    store.title = "Quorle - Microsoft Store";
    Browser shop(Game::DefaultFlow(), store);
    EXPECT_NE(TitleOf(shop.Window()).find("Microsoft Store"), std::string::npos);

    Browser game(Game::DefaultFlow());
    const win::POINT anchor = game.GameToScreen(game.GetGame().Anchor());
    const auto cover = sim::MakeCover(anchor);
    EXPECT_EQ(win::WindowFromPoint(anchor), cover->Handle());
}

}  // namespace
