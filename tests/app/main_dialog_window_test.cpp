// The main dialog's window-level commands, driven as a person would: the collapse button, the
// menu bar, minimising into the tray, the tray icon and its menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/skin_dialog.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "dialog_watchdog.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"
#include "support/reader_state.h"
#include "support/screen_png.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace {

// Before each test the program is placed in a fresh temporary folder with the desktop started and
// a blank flag string. The watchdog lives from SetUp to TearDown. Each test queues Script steps
// that run one after another while RunApplication's loop runs, and each ends by closing the
// dialog, so the return value is checked as 0.
class MainDialogWindow : public testing::Test {
  protected:
    void SetUp() override {
        StartReaderDesktop();
        PlaceProgramWithShippedKnowledge(dir_);
        InitBlankFlagString();
        watchdog_.emplace();
    }
    void TearDown() override {
        watchdog_.reset();
        desktop::SetModulePath("");
    }

    // Valid only while the application runs, that is, inside script steps.
    static CSkinDialog& Dialog() { return *dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd()); }
    static win::HWND Window() { return Dialog().m_hWnd; }
    static win::HWND Control(int id) { return probe::Control(Window(), id); }
    // The steps after a command that should open the options dialog: shown says whether it
    // was there; Escape closes it, and then the main dialog goes.
    static void ThenOptionsSeenAndEscaped(Script& script, bool& shown) {
        // shown is captured by reference, so the caller's flag must live until RunApplication
        // returns. Every caller keeps it as a local of the test.
        script.Then([&] {
            shown = win::FindWindowA(nullptr, "Program options") != nullptr;
            user::Press(win::VK_ESCAPE);
        });
        // The next step checks that Escape closed the options window, then closes the main dialog
        // so the run can end.
        script.Then([] {
            EXPECT_EQ(win::FindWindowA(nullptr, "Program options"), nullptr);
            Dialog().PostMessage(win::WM_CLOSE);
        });
    }
    static bool Shell(const std::string& address) {
        const auto opened = desktop::ShellOpens();
        return std::any_of(opened.begin(), opened.end(),
                           [&](const desktop::ShellOpen& o) { return o.file == address; });
    }

    TempDir dir_;
    std::optional<DialogWatchdog> watchdog_;
};

// Escape ends the companion as its close box does.
TEST_F(MainDialogWindow, EscapeClosesTheCompanion) {
    Script script;
    script.Then([] { user::Press(win::VK_ESCAPE); });
    EXPECT_EQ(ui::RunApplication(), 0);
    // Finished shows that the step ran before the dialog closed.
    EXPECT_TRUE(script.Finished());
}

// One click on 1006 raises the window's bottom by 232 px, hides 1009, disables 1004 and relabels
// the button Expand. A second click reverses each of these, and the bottom comes back to exactly
// where it was.
TEST_F(MainDialogWindow, CollapseAndExpandMoveEverythingBackAndForth) {
    win::RECT expanded{};
    Script script;
    script.Then([&] {
        expanded = probe::ScreenRect(Window());
        user::Click(probe::Centre(Control(1006)));
    });
    script.Then([&] {
        EXPECT_EQ(probe::ScreenRect(Window()).bottom, expanded.bottom - 232);
        EXPECT_FALSE(probe::Visible(Control(1009)));
        EXPECT_FALSE(probe::Enabled(Control(1004)));
        EXPECT_EQ(probe::Text(Control(1006)), "Expand");
        user::Click(probe::Centre(Control(1006)));
    });
    script.Then([&] {
        EXPECT_EQ(probe::ScreenRect(Window()).bottom, expanded.bottom);
        EXPECT_TRUE(probe::Visible(Control(1009)));
        EXPECT_EQ(probe::Text(Control(1006)), "Collapse");
        Dialog().PostMessage(win::WM_CLOSE);
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(script.Finished());
}

// Every command of the menu bar, and those the dialog answers without a menu item, does what it
// names, in the order chosen; About shows the about box.
TEST_F(MainDialogWindow, MenuCommandsOpenTheirPagesTheCompanionLibraryAndTheAboutBox) {
    Script script;
    // The first five commands go through the menu bar, and ChooseMenuCommand must find each one
    // there. The nine others are posted as WM_COMMAND, since no menu item carries them.
    script.Then([&] {
        for (const win::UINT command : {32778u, 32772u, 32775u, 32781u, 32777u})
            EXPECT_TRUE(desktop::ChooseMenuCommand(Window(), command)) << command;
        // In no menu: the referral, the room pages, and three that do nothing.
        for (const win::UINT command :
             {32773u, 32779u, 32782u, 32783u, 32784u, 32785u, 32786u, 32787u, 1011u})
            Dialog().PostMessage(win::WM_COMMAND, command, 0);
    });
    script.Then([&] {
        std::vector<std::string> pages;
        for (const desktop::ShellOpen& open : desktop::ShellOpens())
            pages.push_back(open.file);
        // The opened pages and the library calls are each compared as an ordered whole, so an
        // extra, missing or reordered one fails.
        EXPECT_EQ(pages,
                  (std::vector<std::string>{"http://www.dozo.com/games/quorless",
                                            "https://www.tandry-works.example/request-a-feature",
                                            "https://forum.tandry-works.example/",
                                            "https://www.tandry-works.example/help/quorle-tandry",
                                            "https://www.tandry-works.example/refer-a-friend",
                                            "http://www.dozo.com/games/quack?tab=teens",
                                            "http://www.dozo.com/games/quack?tab=20s",
                                            "http://www.dozo.com/games/quack?tab=30s",
                                            "http://www.dozo.com/games/quack?tab=40s",
                                            "http://www.dozo.com/games/quack?tab=50"}));
        std::vector<std::string> calls;
        for (const desktop::CompanionCall& call : desktop::CompanionCalls())
            calls.push_back(call.function + (call.section.empty() ? "" : " " + call.section));
        EXPECT_EQ(calls, (std::vector<std::string>{"RequestAFeature", "Forum", "HelpFile",
                                                   "BugReport hlpmenu", "ReferATandry"}));
        // The window of class libBRDlg is closed before About is chosen, in the same step. The
        // About box is checked only in the next step.
        win::PostMessageA(win::FindWindowA("libBRDlg", nullptr), win::WM_CLOSE, 0, 0);
        EXPECT_TRUE(desktop::ChooseMenuCommand(Window(), 32774));
    });
    script.Then([&] {
        EXPECT_NE(win::FindWindowA(nullptr, "About Quorle Tandry"), nullptr);
        user::Press(win::VK_RETURN);
    });
    script.Then([&] {
        EXPECT_EQ(win::FindWindowA(nullptr, "About Quorle Tandry"), nullptr);
        Dialog().PostMessage(win::WM_CLOSE);
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(script.Finished());
}

TEST_F(MainDialogWindow, TheOptionsTitleOfTheMenuBarOpensTheOptionsDialogByTwoClicks) {
    bool optionsShown = false;
    Script script;
    // Two real clicks. The first opens the submenu of the menu bar's first title, and the next
    // step clicks that submenu's first item.
    script.Then([&] { user::Click(probe::MenuItemCentre(Window(), win::GetMenu(Window()), 0)); });
    script.Then([&] {
        const win::HMENU options = win::GetSubMenu(win::GetMenu(Window()), 0);
        user::Click(probe::MenuItemCentre(nullptr, options, 0));  // "Program options"
    });
    ThenOptionsSeenAndEscaped(script, optionsShown);
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(script.Finished());
}

TEST_F(MainDialogWindow, MinimisedIntoTheTrayAndBackByDoubleClickRestoreAndExit) {
    // Written before the run starts, so the program reads MinimizeToTray as on.
    dir_.Write("Wenmark.ini", "[GENERAL]\nMinimizeToTray:=1\n");
    std::vector<win::UINT> choices{32789, 57665};
    // Each tray popup takes the first remaining choice: Restore first, then Exit. An empty list at
    // the end shows both were used.
    desktop::SetPopupMenuResponder([&](const desktop::PopupMenuCall&) {
        const win::UINT choice = choices.front();
        choices.erase(choices.begin());
        return desktop::PopupMenuAnswer(choice);
    });
    const auto minimise = [&] { Dialog().SendMessage(win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0); };
    const auto inTray = [&] {
        return !probe::Visible(Window()) && desktop::TrayIcons().size() == 1;
    };
    Script script;
    // The two empty steps only put the check two steps after the minimise.
    script.Then(minimise).Then([] {}).Then([] {}).Then([&] {
        EXPECT_TRUE(inTray());
        EXPECT_TRUE(desktop::ClickTrayIcon(Window(), 1, win::WM_LBUTTONDBLCLK));
    });
    script.Then([&] {
        EXPECT_TRUE(probe::Visible(Window()));
        EXPECT_TRUE(desktop::TrayIcons().empty());
        // A double-click restores the dialog with no menu and also brings it to the foreground.
        EXPECT_EQ(win::GetForegroundWindow(), Window());
        minimise();
    });
    script.Then([] {}).Then([] {}).Then([&] {
        EXPECT_TRUE(inTray());
        EXPECT_TRUE(desktop::ClickTrayIcon(Window(), 1, win::WM_RBUTTONDOWN));  // Restore
    });
    script.Then([&] {
        EXPECT_TRUE(probe::Visible(Window()));
        EXPECT_TRUE(desktop::TrayIcons().empty());
        minimise();
    });
    script.Then([] {}).Then([] {}).Then([&] {
        EXPECT_TRUE(inTray());
        // Choosing Exit ends the run, so no WM_CLOSE is posted. The icon must be gone once
        // RunApplication returns.
        EXPECT_TRUE(desktop::ClickTrayIcon(Window(), 1, win::WM_RBUTTONDOWN));  // Exit
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(desktop::TrayIcons().empty());
}

// No settings file is written here, so minimising leaves the dialog iconic and visible, with no
// tray icon.
TEST_F(MainDialogWindow, WithoutMinimizeToTrayTheDialogStaysOnTheTaskBar) {
    Script script;
    script.Then([&] { Dialog().SendMessage(win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0); });
    script.Then([] {}).Then([] {}).Then([&] {
        EXPECT_TRUE(win::IsIconic(Window()));
        EXPECT_TRUE(probe::Visible(Window()));
        EXPECT_TRUE(desktop::TrayIcons().empty());
        Dialog().PostMessage(win::WM_CLOSE);
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(script.Finished());
}

TEST_F(MainDialogWindow, TheTrayMenusOptionsOpensTheOptionsDialog) {
    dir_.Write("Wenmark.ini", "[GENERAL]\nMinimizeToTray:=1\n");
    desktop::SetPopupMenuResponder(
        [](const desktop::PopupMenuCall&) { return desktop::PopupMenuAnswer(32791); });
    bool optionsShown = false;
    Script script;
    script.Then([&] { Dialog().SendMessage(win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0); });
    script.Then([] {}).Then([] {}).Then(
        [&] { EXPECT_TRUE(desktop::ClickTrayIcon(Window(), 1, win::WM_RBUTTONDOWN)); });
    ThenOptionsSeenAndEscaped(script, optionsShown);
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(desktop::TrayIcons().empty());
}

// Just above 96 dots per inch the program's window, sized for 120, is taller than the skin with
// its frame; the skin's last row fills the rest.
TEST_F(MainDialogWindow, AnEnlargedWindowShowsNoUnpaintedPixels) {
    // 100 dpi falls in the 97 to 120 band, where the window is 387 px tall. The client keeps the
    // skin's width of 227 but grows taller than 328.
    desktop::SetDpi(100);
    Script script;
    script.Then([] {}).Then([&] {
        // Closed after this step whatever it finds, so a failed check cannot hold the dialog.
        Dialog().PostMessage(win::WM_CLOSE);
        const win::RECT window = probe::ScreenRect(Window());
        EXPECT_EQ(window.right - window.left, 233);
        EXPECT_EQ(window.bottom - window.top, 387);
        win::RECT client;
        win::GetClientRect(Window(), &client);
        win::POINT origin{};
        win::ClientToScreen(Window(), &origin);
        EXPECT_EQ(client.right, 227);
        ASSERT_GT(client.bottom, 328);
        // Reads the screen pixel at a client offset, using the client origin in screen
        // coordinates.
        const auto at = [&](int x, int y) {
            return desktop::ScreenPixel(origin.x + x, origin.y + y);
        };
        // Below the skin its last row, between the two status texts.
        for (int y = 328; y < client.bottom; ++y)
            for (int x = 158; x < 168; ++x)
                ASSERT_EQ(at(x, y), at(x, 327)) << x << "," << y;
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(script.Finished());
}

}  // namespace
