// Live menus in the handle table. Functions taking State& expect Mutex() held.
#pragma once

#include <string>
#include <vector>

#include "desktop/state.h"

namespace desktop::detail {

struct MenuEntry {
    win::UINT id = 0;
    std::string text;
    bool separator = false;
    win::HMENU popup = nullptr;  // owned by the menu that holds the entry
};

struct Menu : Object {
    std::vector<MenuEntry> entries;
    win::HWND bar = nullptr;  // the window that shows it as its menu bar
};

Menu* FindMenu(const State& state, win::HMENU handle);
// Removes the menu and its popups from the table, and from the window that shows it.
void DestroyMenuTree(State& state, win::HMENU handle);
// Whether the menu or one of its popups holds the command.
bool HoldsCommand(const State& state, win::HMENU handle, win::UINT id);

}  // namespace desktop::detail
