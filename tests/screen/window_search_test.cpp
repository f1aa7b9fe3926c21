/*
 * Tests the game screen's search for the browser window among the desktop's top-level windows, and
 * the helpers that search a window's descendants by title or class text. A parameterised table
 * puts one decoy above a usable browser window and checks which sizes, classes, titles and styles
 * make a window a candidate. Further tests check that the program's own dialog in g_mainWnd is
 * passed over and that no candidate leaves the screen without a window. Each test starts from a
 * reset desktop with the window globals cleared.
 */
#include "screen/window_search.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop.h"
#include "screen/game_screen.h"
#include "screen/program_state.h"

namespace {

// Every test window uses this procedure, which only does the default handling.
win::LRESULT PlainProc(win::HWND w, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
    return win::DefWindowProcA(w, m, wp, lp);
}

// Registers the class and creates one overlapping top-level window at (10, 10) with no parent. It
// is visible unless extraStyle says otherwise.
win::HWND MakeTopLevel(const char* className, const char* title, int width, int height,
                       win::DWORD extraStyle = win::WS_VISIBLE) {
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &PlainProc;
    windowClass.lpszClassName = className;
    win::RegisterClassA(&windowClass);
    return win::CreateWindowExA(0, className, title, win::WS_OVERLAPPEDWINDOW | extraStyle, 10, 10,
                                width, height, nullptr, nullptr, nullptr, nullptr);
}

class WindowSearchTest : public testing::Test {
  protected:
    void SetUp() override {
        // Clearing g_lastGameWindow keeps a window found in an earlier test from affecting this
        // search. g_mainWnd is cleared both here and in TearDown because one test sets it.
        desktop::Reset();
        g_lastGameWindow = nullptr;
        g_mainWnd = nullptr;
    }
    void TearDown() override { g_mainWnd = nullptr; }
};

struct Decoy {
    const char* name;
    const char* className;
    const char* title;
    int width;
    int height;
    win::DWORD style;
    // True when the search must choose the decoy rather than the browser beneath it.
    bool taken;
};

class CandidateDecoys : public WindowSearchTest, public testing::WithParamInterface<Decoy> {};

// The browser lies below the decoy, so the decoy is taken whenever it is a candidate.
TEST_P(CandidateDecoys, OnlyUsableBrowserWindowsAreTaken) {
    const Decoy& d = GetParam();
    const win::HWND browser = MakeTopLevel("Chrome_WidgetWin_1", "Quorle - Dozo", 900, 700);
    const win::HWND decoy = MakeTopLevel(d.className, d.title, d.width, d.height, d.style);
    ASSERT_NE(decoy, nullptr);

    GameScreen screen;
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GameWindow(), d.taken ? decoy : browser);
}

// Width 450 and height 400 are rejected while 451 and 401 are taken, so a candidate must be larger
// than 450 x 400. The store title is rejected only in its given case, since the lower-case one is
// taken. A class containing "Button", the tray and dialog classes, and minimised, invisible or
// untitled windows are never candidates.
INSTANTIATE_TEST_SUITE_P(
    Windows, CandidateDecoys,
    testing::Values(Decoy{"Wide450", "Chrome_WidgetWin_1", "t", 450, 700, win::WS_VISIBLE, false},
                    Decoy{"Wide451", "Chrome_WidgetWin_1", "t", 451, 700, win::WS_VISIBLE, true},
                    Decoy{"High400", "Chrome_WidgetWin_1", "t", 700, 400, win::WS_VISIBLE, false},
                    Decoy{"High401", "Chrome_WidgetWin_1", "t", 700, 401, win::WS_VISIBLE, true},
                    Decoy{"StoreTitle", "ApplicationFrameWindow", "Microsoft Store - Apps", 900,
                          700, win::WS_VISIBLE, false},
                    Decoy{"StoreTitleLowerCase", "ApplicationFrameWindow", "microsoft store", 900,
                          700, win::WS_VISIBLE, true},
                    Decoy{"ButtonInClass", "BigButtonHost", "t", 900, 700, win::WS_VISIBLE, false},
                    Decoy{"TrayClass", "Shell_TrayWnd", "t", 1280, 500, win::WS_VISIBLE, false},
                    Decoy{"DialogClass", "#32770", "t", 900, 700, win::WS_VISIBLE, false},
                    Decoy{"Minimised", "Chrome_WidgetWin_1", "t", 900, 700,
                          win::WS_VISIBLE | win::WS_MINIMIZE, false},
                    Decoy{"Invisible", "Chrome_WidgetWin_1", "t", 900, 700, 0, false},
                    Decoy{"Untitled", "Chrome_WidgetWin_1", "", 900, 700, win::WS_VISIBLE, false}),
    [](const testing::TestParamInfo<Decoy>& info) { return std::string(info.param.name); });

// The dialog in g_mainWnd is large enough, visible, titled and created last, so it lies above the
// browser, yet the search still returns the browser.
TEST_F(WindowSearchTest, TheCompanionsOwnDialogIsNeverTaken) {
    const win::HWND browser = MakeTopLevel("MozillaWindowClass", "Quorle", 900, 700);
    g_mainWnd = MakeTopLevel("CompanionDialog", "Quorle Tandry", 600, 500);
    GameScreen screen;
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GameWindow(), browser);
}

// A 300 x 300 window fails the size limit, so the search fails and the screen keeps no window.
TEST_F(WindowSearchTest, NoCandidateGivesNoWindow) {
    MakeTopLevel("Chrome_WidgetWin_1", "small", 300, 300);
    GameScreen screen;
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_FALSE(screen.HasWindow());
}

// The titled page is a grandchild of the frame, reached through an untitled middle window. The
// lower-case searches show that both title and class matching ignore case and match part of the
// text. With the last argument true, the same title search returns null.
TEST_F(WindowSearchTest, ChildSearchFindsDescendantsByTextIgnoringCase) {
    const win::HWND frame = MakeTopLevel("ApplicationFrameWindow", "Quorle", 900, 700);
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &PlainProc;
    windowClass.lpszClassName = "Windows.UI.Core.CoreWindow";
    win::RegisterClassA(&windowClass);
    const win::HWND middle =
        win::CreateWindowExA(0, "Windows.UI.Core.CoreWindow", "", win::WS_CHILD | win::WS_VISIBLE,
                             0, 0, 800, 600, frame, nullptr, nullptr, nullptr);
    const win::HWND page = win::CreateWindowExA(
        0, "Windows.UI.Core.CoreWindow", "Quorle - Microsoft Edge", win::WS_CHILD | win::WS_VISIBLE,
        0, 0, 800, 600, middle, nullptr, nullptr, nullptr);
    EXPECT_EQ(FindChildWindowByTitleText(frame, "microsoft edge", false), page);
    EXPECT_EQ(FindChildWindowByTitleText(frame, "microsoft edge", true), nullptr);
    EXPECT_EQ(FindChildWindowByClassText(frame, "core.corewindow", false), middle);
    EXPECT_EQ(FindChildWindowByTitle(frame, {"Quorle"}, {"Edge"}, true), nullptr);
}

}  // namespace
