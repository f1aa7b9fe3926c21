// The main dialog's template as the framework makes it: the skin's client size, the caption,
// the menu and every control.
#include "app/main_dialog_template.h"

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "ui/ui.h"

namespace {

// The resources are installed and the template registered before the dialog is created from it.
// The client must match the 227 by 328 skin, and the dialog must have its caption, a menu, a
// system menu and a minimise box. Five controls must be visible and two hidden.
TEST(MainDialogTemplate, MakesTheSkinsClientWithEveryControl) {
    desktop::Reset();
    resources::Install();
    RegisterMainDialogTemplate();
    ui::CDialog dialog(kMainDialogTemplate);
    // Asserted, because every later check reads the created window.
    ASSERT_TRUE(dialog.Create(kMainDialogTemplate));

    win::RECT client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.right - client.left, 227);
    EXPECT_EQ(client.bottom - client.top, 328);
    ui::CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Quorle Tandry 3.6 - Dozo version");
    EXPECT_NE(win::GetMenu(dialog.m_hWnd), nullptr);
    const win::DWORD style = dialog.GetStyle();
    EXPECT_TRUE(style & win::WS_SYSMENU);
    EXPECT_TRUE(style & win::WS_MINIMIZEBOX);

    for (int id :
         {kPanelControl, kShowHintButton, kPlayHintButton, kAutoPlayButton, kCollapseButton}) {
        SCOPED_TRACE(id);
        ASSERT_NE(dialog.GetDlgItem(id), nullptr);
        EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowVisible());
    }
    for (int id : {kHiddenStatic, kHiddenTestButton}) {
        SCOPED_TRACE(id);
        ASSERT_NE(dialog.GetDlgItem(id), nullptr);
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible());
    }
    win::RECT panel;
    dialog.GetDlgItem(kPanelControl)->GetWindowRect(&panel);
    dialog.ScreenToClient(&panel);
    EXPECT_EQ(panel.left, 8);
    EXPECT_EQ(panel.top, 11);
    // The panel's width is only bounded by the client's right edge, while its left edge, top and
    // height are exact.
    EXPECT_LE(panel.right, 227);
    EXPECT_EQ(panel.bottom - panel.top, 180);
    dialog.DestroyWindow();
    desktop::Reset();
}

}  // namespace
