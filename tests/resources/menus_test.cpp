/*
 * Loads the main menu and the tray popup menu from the installed resources and compares each with
 * its expected outline. Describe walks a menu recursively and flattens it into lines. Loaded loads
 * one menu by id, describes it and destroys it. The test resets the desktop and installs the
 * resources before loading anything.
 */
#include "resources/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "win/win.h"

namespace {

// A menu read back as lines: "text id" for a command, "-" for a separator, "text {" ... "}" for
// a popup.
void Describe(win::HMENU menu, std::vector<std::string>& lines) {
    for (int position = 0; position < win::GetMenuItemCount(menu); ++position) {
        // Texts longer than 63 characters come back cut short.
        char text[64] = {};
        win::GetMenuStringA(menu, position, text, sizeof(text), win::MF_BYPOSITION);
        const win::UINT id = win::GetMenuItemID(menu, position);
        // GetMenuItemID returns -1 for an item that opens a submenu, so the submenu's lines are
        // placed between its "text {" and "}" lines.
        if (id == static_cast<win::UINT>(-1)) {
            lines.push_back(std::string(text) + " {");
            Describe(win::GetSubMenu(menu, position), lines);
            lines.push_back("}");
        } else if (id == 0) {
            lines.push_back("-");
        } else {
            lines.push_back(std::string(text) + " " + std::to_string(id));
        }
    }
}

std::vector<std::string> Loaded(int id) {
    std::vector<std::string> lines;
    const win::HMENU menu = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(id));
    // A failed load yields no lines, so the comparison shows an empty list.
    if (!menu) return lines;
    Describe(menu, lines);
    win::DestroyMenu(menu);
    return lines;
}

TEST(Menus, TheMenuBarAndTheTrayPopupHoldTheirCommands) {
    desktop::Reset();
    resources::Install();
    EXPECT_EQ(Loaded(resources::kMainMenu),
              (std::vector<std::string>{
                  "Options {", "Program options 32771", "-", "Request a feature 32772", "}",
                  "Rooms {", "Topics 32778", "}", "Help {", "About Quorle Tandry 32774", "-",
                  "Website 32775", "Instructions 32781", "-", "&Submit a bug report 32777", "}"}));
    EXPECT_EQ(Loaded(resources::kTrayPopupMenu),
              (std::vector<std::string>{"POPUP {", "Restore 32789", "-", "Options 32791", "-",
                                        "Exit 57665", "}"}));
}

}  // namespace
