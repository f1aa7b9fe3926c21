// A dialog's menu bar used with the mouse and the keys at screen coordinates, and popup menus
// chosen from by hand.
#include <vector>

#include "desktop/shell_script.h"
#include "ui/ui_fixture.h"

namespace {

constexpr int kMenuId = 9130;
constexpr int kDialogWithMenu = 9004;
constexpr win::UINT kOpen = 601;
constexpr win::UINT kSave = 602;
constexpr win::UINT kRecentOne = 611;
constexpr win::UINT kAbout = 701;
constexpr win::UINT kGo = 801;
// Positions in the "File" popup.
constexpr int kOpenRow = 0;
constexpr int kSaveRow = 2;
constexpr int kRecentRow = 3;

// Records the commands that reach it.
class MenuDialog : public ui::CDialog {
  public:
    MenuDialog() : ui::CDialog(kDialogWithMenu) {}
    std::vector<win::UINT> commands;
    bool OnCmdMsg(win::UINT id, int code) override {
        if (id < kOpen) return ui::CDialog::OnCmdMsg(id, code);
        commands.push_back(id);
        return true;
    }
    win::HMENU Bar() const { return win::GetMenu(m_hWnd); }
    win::HMENU File() const { return win::GetSubMenu(Bar(), 0); }
};

class MenuBarTest : public UiTest {
  public:
    void SetUp() override {
        UiTest::SetUp();
        using desktop::MenuCommand, desktop::MenuPopup, desktop::MenuSeparator;
        desktop::RegisterMenu(
            kMenuId, {MenuPopup("&File", {MenuCommand("Open", kOpen), MenuSeparator(),
                                          MenuCommand("Save", kSave),
                                          MenuPopup("Recent", {MenuCommand("one", kRecentOne)})}),
                      MenuPopup("Help", {MenuCommand("About", kAbout)}), MenuCommand("Go", kGo)});
        ui::DialogTemplate withMenu = *ui::FindDialogTemplate(demo::kDialogId);
        withMenu.id = kDialogWithMenu;
        withMenu.menu = kMenuId;
        ui::RegisterDialogTemplate(withMenu);
    }

    static win::HWND OpenPopup() {
        const win::HWND popup = win::FindWindowA("#32768", nullptr);
        return popup && probe::Visible(popup) ? popup : nullptr;
    }
};

TEST_F(MenuBarTest, AClickOnATitleDropsItsPopupBelowItAndAClickOnAnItemSendsItsCommand) {
    MenuDialog dialog;
    Script script;
    win::RECT title{};
    win::POINT open{};
    win::COLORREF unlit = 0;
    win::COLORREF bar = 0;
    const auto titleCorner = [&] { return desktop::ScreenPixel(title.left + 1, title.top + 1); };
    script.Then([&] {
        ASSERT_TRUE(win::GetMenuItemRect(dialog.m_hWnd, dialog.Bar(), 0, &title));
        win::POINT origin{};
        win::ClientToScreen(dialog.m_hWnd, &origin);
        EXPECT_EQ(title.bottom, origin.y);  // the bar lies right above the client area
        EXPECT_EQ(title.bottom - title.top, win::kMenuBarHeight);
        bar = titleCorner();
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 0));
    });
    script.Then([&] {
        const win::HWND popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(titleCorner(), bar);  // the title shows pressed while its popup is down
        const win::RECT placed = probe::ScreenRect(popup);
        EXPECT_EQ(placed.left, title.left);
        EXPECT_EQ(placed.top, title.bottom);
        ASSERT_EQ(desktop::PopupMenus().size(), 1u);
        EXPECT_EQ(desktop::PopupMenus()[0].placed.top, placed.top);
        EXPECT_EQ(desktop::PopupMenus()[0].owner, dialog.m_hWnd);
        // The popup shows on the screen; the item under the mouse lights up.
        open = probe::MenuItemCentre(nullptr, dialog.File(), kOpenRow);
        unlit = desktop::ScreenPixel(open.x + 40, open.y);
        user::MoveTo(open.x, open.y);
    });
    script.Then([&] {
        EXPECT_NE(desktop::ScreenPixel(open.x + 40, open.y), unlit);
        EXPECT_TRUE(dialog.commands.empty());
        user::Click(open);
    });
    script.Then([&] {
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_EQ(titleCorner(), bar);
        EXPECT_EQ(dialog.commands, std::vector<win::UINT>{kOpen});
        // A title that is a command of its own sends it at once.
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 2));
    });
    script.Then([&] {
        EXPECT_EQ(dialog.commands, (std::vector<win::UINT>{kOpen, kGo}));
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

// A window too narrow for its bar's titles shows the last of them on a second row of the bar,
// which takes its height from the client area; widened again, the bar has one row.
TEST_F(MenuBarTest, ABarTooNarrowForItsTitlesWrapsThemOntoASecondRow) {
    MenuDialog dialog;
    Script script;
    win::RECT first{};
    win::RECT wide{};
    win::RECT outer{};
    const auto client = [&] {
        win::RECT r;
        win::GetClientRect(dialog.m_hWnd, &r);
        return r;
    };
    script.Then([&] {
        win::RECT last{};
        ASSERT_TRUE(win::GetMenuItemRect(dialog.m_hWnd, dialog.Bar(), 0, &first));
        ASSERT_TRUE(win::GetMenuItemRect(dialog.m_hWnd, dialog.Bar(), 2, &last));
        wide = client();
        outer = probe::ScreenRect(dialog.m_hWnd);
        // One pixel short of the room every title needs in one row.
        const int narrowed =
            outer.right - outer.left - (wide.right - (last.right - first.left)) - 1;
        win::SetWindowPos(dialog.m_hWnd, nullptr, 0, 0, narrowed, outer.bottom - outer.top,
                          win::SWP_NOMOVE | win::SWP_NOZORDER);
    });
    script.Then([&] {
        win::RECT wrapped{};
        ASSERT_TRUE(win::GetMenuItemRect(dialog.m_hWnd, dialog.Bar(), 2, &wrapped));
        EXPECT_EQ(wrapped.left, first.left);
        EXPECT_EQ(wrapped.top, first.bottom);
        EXPECT_EQ(wrapped.bottom - wrapped.top, win::kMenuBarHeight);
        win::POINT origin{};
        win::ClientToScreen(dialog.m_hWnd, &origin);
        EXPECT_EQ(origin.y, wrapped.bottom);
        EXPECT_EQ(client().bottom, wide.bottom - win::kMenuBarHeight);
        // The outer size a program reckons for a client area counts one row, as the platform's.
        win::RECT reckoned{0, 0, client().right, client().bottom};
        win::AdjustWindowRectEx(&reckoned, win::GetWindowLongA(dialog.m_hWnd, win::GWL_STYLE),
                                win::TRUE, 0);
        EXPECT_EQ(reckoned.bottom - reckoned.top, outer.bottom - outer.top - win::kMenuBarHeight);
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 2));
    });
    script.Then([&] {
        EXPECT_EQ(dialog.commands, std::vector<win::UINT>{kGo});
        win::SetWindowPos(dialog.m_hWnd, nullptr, 0, 0, outer.right - outer.left,
                          outer.bottom - outer.top, win::SWP_NOMOVE | win::SWP_NOZORDER);
    });
    script.Then([&] {
        EXPECT_EQ(client().bottom, wide.bottom);
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

TEST_F(MenuBarTest, AClickElsewhereOrEscapeClosesItWithoutACommandAndGrayedItemsSendNothing) {
    MenuDialog dialog;
    Script script;
    const auto openFile = [&] {
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 0));
    };
    const auto clickRow = [&](int row) {
        return [&, row] { user::Click(probe::MenuItemCentre(nullptr, dialog.File(), row)); };
    };
    // A grayed title drops nothing, and a grayed command title sends nothing.
    script.Then([&] {
        win::EnableMenuItem(dialog.Bar(), 1, win::MF_BYPOSITION | win::MF_GRAYED);
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 1));
    });
    script.Then([&] {
        win::EnableMenuItem(dialog.Bar(), kGo, win::MF_GRAYED);
        user::Click(probe::MenuItemCentre(dialog.m_hWnd, dialog.Bar(), 2));
    });
    script.Then([&] {
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_TRUE(desktop::PopupMenus().empty());
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_EQ(win::EnableMenuItem(dialog.Bar(), kSave, win::MF_GRAYED), win::MF_ENABLED);
        EXPECT_EQ(win::EnableMenuItem(dialog.Bar(), 999, win::MF_GRAYED), -1);
        EXPECT_FALSE(desktop::ChooseMenuCommand(dialog.m_hWnd, kSave));
        openFile();
    });
    // Neither a grayed item, nor one that holds a popup, nor a separator chooses anything.
    script.Then(clickRow(kSaveRow)).Then(clickRow(kRecentRow)).Then(clickRow(1));
    script.Then([&] {
        EXPECT_NE(OpenPopup(), nullptr);
        // A press beside the popup closes it and goes nowhere else: not to the OK button.
        user::Click(probe::Centre(probe::Control(dialog.m_hWnd, win::IDOK)));
    });
    script.Then([&] {
        EXPECT_EQ(OpenPopup(), nullptr);
        openFile();
    });
    script.Then([&] { user::Press(win::VK_ESCAPE); });  // the menu's, not the dialog's
    script.Then([&] {
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_NE(dialog.m_hWnd, nullptr);
        openFile();
    });
    script.Then(openFile);  // a second click on the title closes it
    script.Then([&] {
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_EQ(win::EnableMenuItem(dialog.Bar(), kSave, win::MF_ENABLED), win::MF_GRAYED);
        openFile();
    });
    // The arrows skip what cannot be chosen; Enter chooses the lit item.
    script.Then([&] {
        user::Press(win::VK_DOWN);
        user::Press(win::VK_DOWN);
        user::Press(win::VK_RETURN);
    });
    script.Then([&] {
        EXPECT_EQ(dialog.commands, std::vector<win::UINT>{kSave});
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

TEST_F(MenuBarTest, APopupTheProgramOpensWaitsForTheHandsWhenTheScriptSaysSo) {
    MenuDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogWithMenu));
    desktop::SetPopupMenuResponder(
        [](const desktop::PopupMenuCall&) { return desktop::PopupMenuAnswer::ByHand(); });
    const win::HMENU help = win::GetSubMenu(dialog.Bar(), 1);
    const auto rightClickAbout = [&] {
        const win::POINT about = probe::MenuItemCentre(nullptr, help, 0);
        user::MoveTo(about.x, about.y);
        win::INPUT press[2]{};
        press[0].type = press[1].type = win::INPUT_MOUSE;
        press[0].mi.dwFlags = win::MOUSEEVENTF_RIGHTDOWN;
        press[1].mi.dwFlags = win::MOUSEEVENTF_RIGHTUP;
        win::SendInput(2, press, sizeof(win::INPUT));
    };
    {
        // The right button chooses only when the popup was asked to follow it.
        Script script;
        script.Then(rightClickAbout).Then([] { user::Press(win::VK_ESCAPE); });
        EXPECT_EQ(
            win::TrackPopupMenu(help, win::TPM_RETURNCMD, 400, 300, 0, dialog.m_hWnd, nullptr), 0);
    }
    Script script;
    script.Then(rightClickAbout);
    EXPECT_EQ(win::TrackPopupMenu(help, win::TPM_RETURNCMD | win::TPM_RIGHTBUTTON, 400, 300, 0,
                                  dialog.m_hWnd, nullptr),
              static_cast<win::BOOL>(kAbout));
    EXPECT_EQ(OpenPopup(), nullptr);
    dialog.DestroyWindow();
}

// As the tray menu opens: its owner minimised, hidden and put in front, so that no window has
// the focus and keys come as system keys. The menu reads them all the same.
TEST_F(MenuBarTest, APopupOfAHiddenMinimisedOwnerTakesTheKeys) {
    MenuDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogWithMenu));
    desktop::SetPopupMenuResponder(
        [](const desktop::PopupMenuCall&) { return desktop::PopupMenuAnswer::ByHand(); });
    win::ShowWindow(dialog.m_hWnd, win::SW_MINIMIZE);
    win::ShowWindow(dialog.m_hWnd, win::SW_HIDE);
    win::SetForegroundWindow(dialog.m_hWnd);
    ASSERT_EQ(win::GetFocus(), nullptr);
    Script script;
    script.Then([] {
        user::Press(win::VK_DOWN);
        user::Press(win::VK_RETURN);
    });
    EXPECT_EQ(win::TrackPopupMenu(win::GetSubMenu(dialog.Bar(), 1), win::TPM_RETURNCMD, 400, 300, 0,
                                  dialog.m_hWnd, nullptr),
              static_cast<win::BOOL>(kAbout));
    EXPECT_TRUE(script.Finished());
    dialog.DestroyWindow();
}

}  // namespace
