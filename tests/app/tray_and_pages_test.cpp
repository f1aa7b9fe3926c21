/*
 * Tests the tray icon and game-page helpers against what the desktop records. Each test starts
 * from a reset desktop, installed resources, a fresh dialog window and an icon record built for it
 * by MakeTrayIcon; TearDown destroys the window. Hiding to the tray must add the icon first.
 * TrayRequestFor maps the icon's messages to requests, and OnTrayMessage acts on them by restoring
 * the dialog or opening the tray menu. Page commands are checked by the shell opens they leave
 * behind.
 */
#include <gtest/gtest.h>

#include "app/tray_icon.h"
#include "app/web_pages.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "resources/bitmap_registry.h"
#include "stand_in_dialog.h"

namespace {

class TrayAndPages : public testing::Test {
  protected:
    // Reset comes before the dialog is made, so the recorded tray icons, popups and shell opens
    // start empty in every test; the size checks below count from zero.
    void SetUp() override {
        desktop::Reset();
        resources::Install();
        dialog_ = CreateStandInDialog();
        icon_ = MakeTrayIcon(dialog_, nullptr);
    }
    void TearDown() override { win::DestroyWindow(dialog_); }

    win::HWND dialog_ = nullptr;
    // Filled once in SetUp and handed by reference to HideToTray, RemoveTrayIcon and
    // OnTrayMessage, so every call in a test names the same icon.
    win::NOTIFYICONDATAA icon_;
};

TEST_F(TrayAndPages, TheIconRecordNamesTheDialogItsMessageAndTip) {
    EXPECT_EQ(icon_.cbSize, 508u);
    EXPECT_EQ(icon_.hWnd, dialog_);
    EXPECT_EQ(icon_.uID, 1u);
    EXPECT_EQ(icon_.uCallbackMessage, 0x419u);
    EXPECT_EQ(icon_.uFlags, 7u);
    EXPECT_STREQ(icon_.szTip, "Quorle Tandry");
}

TEST_F(TrayAndPages, HidingAddsTheIconFirstAndHidesOnlyWhenItIsThere) {
    win::ShowWindow(dialog_, win::SW_MINIMIZE);
    // When adding the icon fails, HideToTray returns false and leaves the window shown, so a
    // minimized dialog is never hidden with no icon to bring it back.
    desktop::SetTrayAddFails(true);
    EXPECT_FALSE(HideToTray(dialog_, icon_));
    EXPECT_TRUE(win::IsWindowVisible(dialog_));
    EXPECT_TRUE(desktop::TrayIcons().empty());

    desktop::SetTrayAddFails(false);
    ASSERT_TRUE(HideToTray(dialog_, icon_));
    EXPECT_FALSE(win::IsWindowVisible(dialog_));
    ASSERT_EQ(desktop::TrayIcons().size(), 1u);
    EXPECT_EQ(desktop::TrayIcons()[0].tip, "Quorle Tandry");

    RemoveTrayIcon(icon_);
    EXPECT_TRUE(desktop::TrayIcons().empty());
    RemoveTrayIcon(icon_);  // an icon that is not there
    EXPECT_TRUE(desktop::TrayIcons().empty());
}

// The id and the message both decide: id 2 asks nothing even for a double-click or right press,
// and releases or a single left press ask nothing even with id 1.
TEST_F(TrayAndPages, OnlyADoubleClickOrARightPressOnOurIconAsksForSomething) {
    struct Case {
        win::WPARAM id;
        win::UINT message;
        TrayRequest request;
    };
    for (const Case& c :
         {Case{1, win::WM_LBUTTONDBLCLK, TrayRequest::kRestore},
          Case{1, win::WM_RBUTTONDOWN, TrayRequest::kMenu}, Case{1, 0x7B, TrayRequest::kMenu},
          Case{1, win::WM_LBUTTONDOWN, TrayRequest::kNone},
          Case{1, win::WM_LBUTTONUP, TrayRequest::kNone},
          Case{1, win::WM_RBUTTONUP, TrayRequest::kNone},
          Case{2, win::WM_LBUTTONDBLCLK, TrayRequest::kNone},
          Case{2, win::WM_RBUTTONDOWN, TrayRequest::kNone}})
        EXPECT_EQ(TrayRequestFor(c.id, c.message), c.request) << c.id << " " << c.message;
}

TEST_F(TrayAndPages, TheTrayMenuOpensAtTheCursorAndSendsTheChoiceToTheDialog) {
    win::SetCursorPos(600, 500);
    // Every popup answers command 32791 at once, so the test can follow where the choice goes.
    desktop::SetPopupMenuResponder([](const desktop::PopupMenuCall&) { return 32791u; });
    ShowTrayMenu(dialog_);
    ASSERT_EQ(desktop::PopupMenus().size(), 1u);
    const desktop::PopupMenuCall menu = desktop::PopupMenus()[0];
    EXPECT_EQ(menu.owner, dialog_);
    EXPECT_EQ(menu.at.x, 600);
    EXPECT_EQ(menu.at.y, 500);
    EXPECT_EQ(menu.flags, 0x2Au);
    // The placed rectangle ends at the cursor, so the menu opens up and to the left of the point
    // 600,500.
    EXPECT_EQ(menu.placed.right, 600);
    EXPECT_EQ(menu.placed.bottom, 500);
    ASSERT_EQ(menu.items.size(), 5u);
    EXPECT_EQ(menu.items[0].text, "Restore");
    EXPECT_EQ(menu.items[2].text, "Options");
    EXPECT_EQ(menu.items[4].text, "Exit");
    EXPECT_EQ(win::GetForegroundWindow(), dialog_);

    // The choice, then the empty message that lets the menu close properly (paints aside).
    win::MSG message;
    std::vector<win::UINT> posted;
    // Drains the dialog's own queue. Paints are left out of the list because they come from the
    // window being shown, not from the menu.
    while (win::PeekMessageA(&message, dialog_, 0, 0, win::PM_REMOVE)) {
        if (message.message == win::WM_COMMAND) {
            EXPECT_EQ(win::LOWORD(message.wParam), 32791u);
        }
        if (message.message != win::WM_PAINT) posted.push_back(message.message);
        win::DispatchMessageA(&message);
    }
    EXPECT_EQ(posted, (std::vector<win::UINT>{win::WM_COMMAND, win::WM_NULL}));
}

TEST_F(TrayAndPages, EveryPageCommandOpensItsAddress) {
    const std::pair<win::UINT, const char*> expected[] = {
        {32778, "http://www.dozo.com/games/quorless"},
        {32779, "http://www.dozo.com/games/quack?tab=teens"},
        {32782, "http://www.dozo.com/games/quack?tab=20s"},
        {32783, "http://www.dozo.com/games/quack?tab=30s"},
        {32784, "http://www.dozo.com/games/quack?tab=40s"},
        {32785, "http://www.dozo.com/games/quack?tab=50"},
    };
    for (const auto& [command, address] : expected) {
        ASSERT_TRUE(OpenGamePage(command));
        const desktop::ShellOpen opened = desktop::ShellOpens().back();
        EXPECT_EQ(opened.file, address);
        EXPECT_EQ(opened.verb, "open");
        EXPECT_EQ(opened.owner, nullptr);
        EXPECT_EQ(opened.show, win::SW_SHOW);
    }
    // A command missing from the table returns false and opens nothing, so six opens remain after
    // the loop.
    EXPECT_FALSE(OpenGamePage(32780));
    EXPECT_EQ(desktop::ShellOpens().size(), 6u);
}

TEST_F(TrayAndPages, ADoubleClickRestoresIntoTheFrontAndTheMenuOpensOnARightPress) {
    win::ShowWindow(dialog_, win::SW_MINIMIZE);
    ASSERT_TRUE(HideToTray(dialog_, icon_));
    // A single left press leaves the dialog hidden; only the double-click restores it and takes
    // the icon away.
    EXPECT_EQ(OnTrayMessage(dialog_, icon_, 1, win::WM_LBUTTONDOWN), 0);
    EXPECT_FALSE(win::IsWindowVisible(dialog_));
    EXPECT_EQ(OnTrayMessage(dialog_, icon_, 1, win::WM_LBUTTONDBLCLK), 0);
    EXPECT_TRUE(win::IsWindowVisible(dialog_));
    EXPECT_FALSE(win::IsIconic(dialog_));
    EXPECT_EQ(win::GetForegroundWindow(), dialog_);
    EXPECT_TRUE(desktop::TrayIcons().empty());

    OnTrayMessage(dialog_, icon_, 1, win::WM_RBUTTONDOWN);
    EXPECT_EQ(desktop::PopupMenus().size(), 1u);
    // The same right press under id 2 adds no popup, so the count stays at one.
    OnTrayMessage(dialog_, icon_, 2, win::WM_RBUTTONDOWN);
    EXPECT_EQ(desktop::PopupMenus().size(), 1u);
}

}  // namespace
