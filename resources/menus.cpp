/*
 * Registers the main dialog's menu bar and the tray icon's popup with the desktop layer, each
 * built as a list of popups that hold commands by id and separators.
 */
#include "resources/menus.h"

#include "desktop/shell_script.h"

namespace resources {

void RegisterMenus() {
    using desktop::MenuCommand, desktop::MenuPopup, desktop::MenuSeparator;
    // Three popups make up the menu bar; the number beside each caption is that item's command id.
    desktop::RegisterMenu(
        kMainMenu,
        {
            MenuPopup("Options", {MenuCommand("Program options", 32771), MenuSeparator(),
                                  MenuCommand("Request a feature", 32772)}),
            MenuPopup("Rooms", {MenuCommand("Topics", 32778)}),
            MenuPopup("Help", {MenuCommand("About Quorle Tandry", 32774), MenuSeparator(),
                               MenuCommand("Website", 32775), MenuCommand("Instructions", 32781),
                               MenuSeparator(), MenuCommand("&Submit a bug report", 32777)}),
        });
    // The tray menu's items sit inside a single popup entry rather than at the top level.
    desktop::RegisterMenu(kTrayPopupMenu,
                          {
                              MenuPopup("POPUP", {MenuCommand("Restore", 32789), MenuSeparator(),
                                                  MenuCommand("Options", 32791), MenuSeparator(),
                                                  MenuCommand("Exit", 57665)}),
                          });
}

}  // namespace resources
