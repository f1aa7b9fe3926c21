/*
 * Tests GameScreen::LocateGame against simulated browser windows. They cover recognising each
 * screen state across its anchor range and the order in which search areas are tried before and
 * after an anchor is found. They also cover what a call does while the primary button is held or
 * after the game is lost, the Ctrl+0 zoom reset and page resizing for each browser kind, which
 * window is kept as the game's, and how state 11's anchor depends on its companion templates. Most
 * tests build a sim::Browser showing a scene, pump messages so it paints, then call LocateGame one
 * or more times. Results are read from the GameScreen and from reader globals such as
 * g_screenState and g_searchAreaIndex. Time moves only through desktop::AdvanceTime, and sent keys
 * are read back from the desktop input log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "screen/game_screen.h"
#include "sim/browser.h"
#include "sim/decoys.h"
#include "sim/dib_paint.h"
#include "sim/image.h"
#include "sim/scene.h"
#include "support/browser_game_fixture.h"
#include "support/located_game.h"
#include "support/recording_window.h"
#include "support/template_override.h"
#include "toolkit/message_wait.h"

namespace {

using sim::Browser;
using sim::BrowserOptions;
using sim::Game;

using LocateGameTest = ScreenTest;

// For states 1 to 14 the anchor is tried at three places: the top-left and bottom-right corners of
// the range that sim::AllowedAnchors gives, and the state's default anchor. Each must yield its
// own state, the same anchor and the browser's window.
TEST_F(LocateGameTest, EveryStateIsRecognisedAcrossItsAnchorRange) {
    for (int state = 1; state <= 14; ++state) {
        const sim::AnchorRange range = sim::AllowedAnchors(state);
        for (const win::POINT anchor :
             {win::POINT{range.left, range.top}, win::POINT{range.right, range.bottom},
              sim::DefaultAnchor(state)}) {
            SCOPED_TRACE(testing::Message()
                         << "state " << state << " anchor " << anchor.x << "," << anchor.y);
            LocatedGame shown(MakeScene(state, 1, anchor));
            ASSERT_TRUE(shown.located());
            EXPECT_EQ(g_screenState, state);
            // The scene's anchor is a page point while screen.Anchor() is in window coordinates,
            // so it is converted with InWindow before comparing.
            EXPECT_EQ(shown.screen().Anchor(), shown.InWindow(anchor));
            EXPECT_EQ(shown.screen().GameWindow(), shown.browser().Window());
        }
    }
}

// The frame size is read from a throwaway browser showing the same scene, which is destroyed
// before the measured one is built. The page origin then turns the frame's centre into a page
// point. For example, a 900-wide frame with page origin x 8 puts the anchor at page x 442, which
// is window x 450, that is w / 2.
TEST_F(LocateGameTest, AnAnchorOnBothCentreLinesIsFoundInTheCentreStrips) {
    win::RECT frame;
    {
        Browser probe(Game({MakeScene(13)}));
        win::GetWindowRect(probe.Window(), &frame);
    }
    Browser measuring(Game({MakeScene(13)}));
    const win::POINT origin = measuring.PageOrigin();
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    const win::POINT anchor{w / 2 - origin.x, h / 2 - origin.y};
    // Replacing the game and refreshing redraws the page with the centred anchor without touching
    // the window, so frame and origin stay valid.
    measuring.GetGame() = Game({MakeScene(13, 1, anchor)});
    measuring.Refresh();
    PumpMessages();

    GameScreen screen;
    // Areas 1 to 4 each take one call and miss the anchor that lies on both centre lines. Only the
    // fifth call finds it, and g_searchAreaIndex reports 5.
    for (int area = 1; area <= 4; ++area)
        EXPECT_FALSE(screen.LocateGame()) << area;
    EXPECT_TRUE(screen.LocateGame());
    EXPECT_EQ(g_searchAreaIndex, 5);
    EXPECT_EQ(screen.Anchor(), (Point{w / 2, h / 2}));
}

// Once a sweep has found the anchor, the next call reports area 7. A window one pixel wider makes
// the following call report area 1 again.
TEST_F(LocateGameTest, OnceFoundOnlyTheSquareAroundTheAnchorIsSearched) {
    Browser browser(Game({MakeScene(3)}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_TRUE(screen.LocateGame());
    EXPECT_EQ(g_searchAreaIndex, 7);

    // One pixel wider: the search starts again at the first quarter.
    win::RECT frame;
    win::GetWindowRect(browser.Window(), &frame);
    // SWP_NOMOVE and SWP_NOZORDER keep the position and stacking, so only the width changes.
    win::SetWindowPos(browser.Window(), nullptr, 0, 0, frame.right - frame.left + 1,
                      frame.bottom - frame.top, win::SWP_NOMOVE | win::SWP_NOZORDER);
    PumpMessages();
    screen.LocateGame();
    EXPECT_EQ(g_searchAreaIndex, 1);
}

TEST_F(LocateGameTest, HoldingThePrimaryButtonKeepsThePreviousResultAndReadsNothing) {
    Browser browser(Game({MakeScene(6)}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    // The snapshot handle is saved so the check below can show that no new capture replaced it
    // while the button was held.
    const win::HBITMAP snapshot = g_windowSnapshot;
    desktop::HoldUserKey(win::VK_LBUTTON, true);
    EXPECT_TRUE(screen.LocateGame());
    // The call still returns true, but g_screenState reads 0.
    EXPECT_EQ(g_screenState, 0);
    EXPECT_EQ(g_windowSnapshot, snapshot);
}

// No browser is open, so the call fails. The globals are set by hand first so that the reset the
// failure makes can be seen: the picture name becomes "unknown", the clicked points are cleared
// and g_differenceFirst becomes -1.
TEST_F(LocateGameTest, LosingTheGameForgetsPictureAndClickedPoints) {
    GameScreen screen;
    g_foundPictureName = "forest";
    g_clickedPoints.push_back({5, 5});
    g_differenceFirst = 3;
    EXPECT_FALSE(screen.LocateGame());
    EXPECT_EQ(g_foundPictureName, "unknown");
    EXPECT_TRUE(g_clickedPoints.empty());
    EXPECT_EQ(g_differenceFirst, -1);
}

// Keeps only key-down and key-up events, so any other logged input cannot change the counts of
// four that the zoom tests expect.
std::vector<desktop::InputEvent> KeyEvents() {
    std::vector<desktop::InputEvent> keys;
    for (const desktop::InputEvent& e : desktop::InputLog()) {
        if (e.kind == desktop::InputEvent::KeyDown || e.kind == desktop::InputEvent::KeyUp) {
            keys.push_back(e);
        }
    }
    return keys;
}

// At zoom 1.25, the first call starts the wait. At 2999 ms nothing is sent and
// g_browserSetupPending stays set. At 3000 ms the call sends the four keys, and pumping applies
// them, leaving the zoom at 1.0. Ten seconds later the key count is still four, so the reset
// happens once.
TEST_F(LocateGameTest, ZoomIsResetOnceAfterThreeSecondsInFront) {
    BrowserOptions options;
    options.zoom = 1.25;
    Browser browser(Game({MakeScene(13)}), options);
    PumpMessages();
    GameScreen screen;

    screen.LocateGame();
    desktop::AdvanceTime(2999);
    screen.LocateGame();
    EXPECT_TRUE(KeyEvents().empty());
    EXPECT_TRUE(g_browserSetupPending);

    desktop::AdvanceTime(1);
    screen.LocateGame();
    const std::vector<desktop::InputEvent> keys = KeyEvents();
    // Ctrl is pressed first and released last, wrapping the press and release of '0'.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].kind, desktop::InputEvent::KeyDown);
    EXPECT_EQ(keys[0].key, win::VK_CONTROL);
    EXPECT_EQ(keys[1].kind, desktop::InputEvent::KeyDown);
    EXPECT_EQ(keys[1].key, '0');
    EXPECT_EQ(keys[2].kind, desktop::InputEvent::KeyUp);
    EXPECT_EQ(keys[2].key, '0');
    EXPECT_EQ(keys[3].kind, desktop::InputEvent::KeyUp);
    EXPECT_EQ(keys[3].key, win::VK_CONTROL);
    PumpMessages();
    EXPECT_EQ(browser.Zoom(), 1.0);

    desktop::AdvanceTime(10000);
    screen.LocateGame();
    EXPECT_EQ(KeyEvents().size(), 4u);
}

// While another window is in front, 5000 ms pass without keys. As soon as the browser comes to the
// front, the very next call sends all four keys with no further wait.
TEST_F(LocateGameTest, ZoomWaitsForTheWindowToComeToTheFront) {
    Browser browser(Game({MakeScene(13)}));
    PumpMessages();
    RecordingWindow other(0, 0, 300, 300);
    win::SetForegroundWindow(other.handle());
    GameScreen screen;
    screen.LocateGame();
    desktop::AdvanceTime(5000);
    screen.LocateGame();
    EXPECT_TRUE(KeyEvents().empty());
    win::SetForegroundWindow(browser.Window());
    screen.LocateGame();
    EXPECT_EQ(KeyEvents().size(), 4u);
}

// A window of an unregistered kind of class stands in front. Even after 3000 ms, no setup is
// marked pending and no keys are sent.
TEST_F(LocateGameTest, OtherWindowClassesAreNeverSentKeys) {
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = win::DefWindowProcA;
    windowClass.lpszClassName = "PictureViewer";
    win::RegisterClassA(&windowClass);
    const win::HWND viewer = win::CreateWindowExA(0, "PictureViewer", "Holiday",
                                                  win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 0, 0,
                                                  900, 700, nullptr, nullptr, nullptr, nullptr);
    win::SetForegroundWindow(viewer);
    GameScreen screen;
    screen.LocateGame();
    desktop::AdvanceTime(3000);
    screen.LocateGame();
    EXPECT_FALSE(g_browserSetupPending);
    EXPECT_TRUE(KeyEvents().empty());
}

// Pumps messages after each call so a resize the call requested is applied before the next tick
// and before the page size is read.
win::SIZE PageAfterTicks(Browser& browser, GameScreen& screen, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        screen.LocateGame();
        PumpMessages();
    }
    return browser.PageSize();
}

// A page of 848 x 601 becomes 853 x 600 after two ticks and 848 x 600 after a third. Three more
// ticks then leave the window's size unchanged, so the resizing settles rather than oscillating.
TEST_F(LocateGameTest, ChromePageConvergesTo848By600) {
    BrowserOptions options;
    options.pageWidth = 848;
    options.pageHeight = 601;
    Browser browser(Game({MakeScene(13)}), options);
    PumpMessages();
    GameScreen screen;
    // The first tick only sees the edge mark; each later tick resizes once.
    win::SIZE page = PageAfterTicks(browser, screen, 2);
    EXPECT_EQ(page.cx, 853);
    EXPECT_EQ(page.cy, 600);
    page = PageAfterTicks(browser, screen, 1);
    EXPECT_EQ(page.cx, 848);
    EXPECT_EQ(page.cy, 600);
    win::RECT settled;
    win::GetWindowRect(browser.Window(), &settled);
    page = PageAfterTicks(browser, screen, 3);
    win::RECT after;
    win::GetWindowRect(browser.Window(), &after);
    EXPECT_EQ(after.right - after.left, settled.right - settled.left);
    EXPECT_EQ(after.bottom - after.top, settled.bottom - settled.top);
}

// --- The other browsers -----------------------------------------------------------------------

TEST_F(LocateGameTest, TheZoomIsResetInEveryBrowserThatKnowsCtrlZero) {
    // IE, Firefox and Edge at zoom 1.25 each get four keys after 3000 ms in front, and each
    // returns to zoom 1.0. ClearInputLog drops keys from earlier iterations, so the count of four
    // is per browser.
    for (const sim::BrowserKind kind :
         {sim::BrowserKind::InternetExplorer, sim::BrowserKind::Firefox, sim::BrowserKind::Edge}) {
        SCOPED_TRACE(testing::Message() << "browser kind " << static_cast<int>(kind));
        BrowserOptions options;
        options.kind = kind;
        options.zoom = 1.25;
        Browser browser(Game({MakeScene(13)}), options);
        PumpMessages();
        desktop::ClearInputLog();
        GameScreen screen;
        screen.LocateGame();
        desktop::AdvanceTime(3000);
        screen.LocateGame();
        EXPECT_EQ(KeyEvents().size(), 4u);
        PumpMessages();
        EXPECT_EQ(browser.Zoom(), 1.0);
    }
}

// The Edge page is sized to end 520 pixels below the edge mark, which stands 80 pixels below
// the page's top: 600 pixels high, 848 wide. The other browsers' pages are never resized.
TEST_F(LocateGameTest, OnlyChromeAndEdgePagesAreResized) {
    // Six ticks is twice the three the Chrome test needs to reach 848 x 600. Edge's 900 x 640 page
    // must end as 848 x 600, while IE and Firefox must keep 900 x 640.
    struct Case {
        sim::BrowserKind kind;
        win::SIZE page;
    } cases[] = {{sim::BrowserKind::Edge, {848, 600}},
                 {sim::BrowserKind::InternetExplorer, {900, 640}},
                 {sim::BrowserKind::Firefox, {900, 640}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "browser kind " << static_cast<int>(c.kind));
        BrowserOptions options;
        options.kind = c.kind;
        options.pageWidth = 900;
        options.pageHeight = 640;
        Browser browser(Game({MakeScene(13)}), options);
        PumpMessages();
        GameScreen screen;
        const win::SIZE page = PageAfterTicks(browser, screen, 6);
        EXPECT_EQ(page.cx, c.page.cx);
        EXPECT_EQ(page.cy, c.page.cy);
    }
}

// --- Keeping the game's window ----------------------------------------------------------------

// A large browser-like window in front of the game's, over its bottom right corner only.
std::unique_ptr<sim::PlainWindow> OtherBrowser() {
    return std::make_unique<sim::PlainWindow>("OtherBrowserFrame", "Another page",
                                              win::RECT{800, 600, 1300, 1100},
                                              win::WS_POPUP | win::WS_VISIBLE, 0, 0x00FFFFFF);
}

// Right after the sweep, no window is kept yet. The next successful call keeps the browser's
// window. With another browser-like window over the game's bottom-right corner, the call still
// succeeds on the kept window.
TEST_F(LocateGameTest, TheWindowWhereTheAnchorShowsIsKeptOverWindowsInFront) {
    Browser browser(Game({MakeScene(13)}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    EXPECT_EQ(g_lastGameWindow, nullptr) << "kept only once the anchor is known";
    ASSERT_TRUE(screen.LocateGame());
    EXPECT_EQ(g_lastGameWindow, browser.Window());

    const auto other = OtherBrowser();
    PumpMessages();
    EXPECT_TRUE(screen.LocateGame());
    EXPECT_EQ(screen.GameWindow(), browser.Window());
}

TEST_F(LocateGameTest, AWindowOverTheAnchorFailsTheCallAndForgetsTheAnchor) {
    Browser browser(Game({MakeScene(13)}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    // The anchor is held in the game window's coordinates, so it is converted to screen
    // coordinates to place the cover exactly over it.
    const Point anchor =
        WindowPointToScreenPt(browser.Window(), screen.Anchor().x, screen.Anchor().y);
    const auto cover = sim::MakeCover({anchor.x, anchor.y});
    PumpMessages();
    // A window over the anchor makes the call fail, reset the anchor to (0, 0), report not ready
    // and drop the kept window.
    EXPECT_FALSE(screen.LocateGame());
    EXPECT_EQ(screen.Anchor(), (Point{0, 0}));
    EXPECT_FALSE(screen.IsReady());
    EXPECT_EQ(g_lastGameWindow, nullptr);
}

// Minimising the kept window costs one failing call, which clears the game window, the anchor and
// the kept window. The call after that takes the other browser's window.
TEST_F(LocateGameTest, AMinimisedKeptWindowFailsOneCallThenTheTopmostIsTaken) {
    Browser browser(Game({MakeScene(13)}));
    PumpMessages();
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_TRUE(screen.LocateGame());
    ASSERT_EQ(g_lastGameWindow, browser.Window());
    const auto other = OtherBrowser();
    win::ShowWindow(browser.Window(), win::SW_MINIMIZE);
    PumpMessages();

    EXPECT_FALSE(screen.LocateGame());
    EXPECT_EQ(screen.GameWindow(), nullptr);
    EXPECT_EQ(screen.Anchor(), (Point{0, 0}));
    EXPECT_EQ(g_lastGameWindow, nullptr);
    screen.LocateGame();
    EXPECT_EQ(screen.GameWindow(), other->Handle());
}

// --- The hidden-object anchor's companions ---------------------------------------------------

// Draws a template centred on a page point, as if the game showed it there.
void PaintTemplate(Browser& browser, int id, win::POINT centre) {
    // Centres the image by subtracting half its size. For example, a 21-pixel-wide template
    // centred at x 100 is painted from x 90 to x 110. It is painted straight into the page
    // window's DC.
    const sim::Image& image = sim::TemplateImage(id);
    const win::HDC dc = win::GetDC(browser.Page());
    sim::PaintImage(dc, centre.x - image.width / 2, centre.y - image.height / 2, image);
    win::ReleaseDC(browser.Page(), dc);
}

// Without either companion, or with template 179 in its strip, the hidden-object anchor does not
// count, and a later test of the list decides: here the anchor of screen 13 or 14 drawn beside it.
TEST_F(LocateGameTest, AHiddenObjectAnchorWithoutItsCompanionsFallsThrough) {
    // Each case may hide one template through TemplateOverride and may paint template 179 at (-57,
    // +227) from the state-11 anchor. It always paints a second template 15 pixels right of that
    // anchor. Only the case with every template served and no 179 in the strip is read as state
    // 11. The others fall through to 13, or to 14 when template 173 stands beside the anchor.
    struct Case {
        const char* name;
        int hiddenTemplate;  // 0: every template is served
        bool template179InItsStrip;
        int besideAnchor;
        ScreenState state;
    } cases[] = {{"all there", 0, false, 171, 11},
                 {"224 missing", 224, false, 171, 13},
                 {"225 missing", 225, false, 171, 13},
                 {"179 in its strip", 0, true, 171, 13},
                 {"179 in its strip, screen 14 beside", 0, true, 173, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so reader globals from the previous iteration are cleared
        // first.
        ResetReaderState();
        Browser browser(Game({MakeScene(11)}));
        PumpMessages();
        const win::POINT anchor = sim::DefaultAnchor(11);
        PaintTemplate(browser, c.besideAnchor, {anchor.x + 15, anchor.y});
        if (c.template179InItsStrip) PaintTemplate(browser, 179, {anchor.x - 57, anchor.y + 227});
        // The override lives only for this iteration, and only when a template is to be hidden.
        std::optional<TemplateOverride> hidden;
        if (c.hiddenTemplate != 0) hidden.emplace(c.hiddenTemplate);
        GameScreen screen;
        EXPECT_TRUE(LocateWithinSweep(screen));
        EXPECT_EQ(g_screenState, c.state);
    }
}

}  // namespace
