// Live menus in the handle table. Functions taking State& expect Mutex() held.
#pragma once

#include <string>
#include <vector>

#include "desktop/state.h"
#include "win/menu.h"

namespace desktop::detail {

struct MenuEntry {
    win::UINT id = 0;
    std::string text;
    bool separator = false;
    win::HMENU popup = nullptr;         // owned by the menu that holds the entry
    win::UINT state = win::MF_ENABLED;  // MF_GRAYED, MF_DISABLED

    bool Enabled() const { return !(state & (win::MF_GRAYED | win::MF_DISABLED)); }
};

struct Menu : Object {
    std::vector<MenuEntry> entries;
    win::HWND bar = nullptr;  // the window that shows it as its menu bar
};

Menu* FindMenu(const State& state, win::HMENU handle);
// Removes the menu and its popups from the table, and from the window that shows it.
void DestroyMenuTree(State& state, win::HMENU handle);
// Whether the menu or one of its popups holds the command as one the person may choose.
bool OffersCommand(const State& state, win::HMENU handle, win::UINT id);
// A press on the window's menu bar at the point on the screen: the title there drops its popup
// and what the person chooses from it is posted to the window as WM_COMMAND; a title without a
// popup posts its own command. Call with Mutex() released.
void TrackMenuBar(win::HWND window, win::POINT at);

}  // namespace desktop::detail
