/*
 * Looks up menus in the handle table, tears down a menu together with every popup it owns, and
 * answers whether a command can be chosen anywhere in a menu's tree. Both the teardown and the
 * search recurse through entries' popups, so nesting depth does not matter.
 */
#include "desktop/menu.h"

#include "desktop/window_tree.h"

namespace desktop::detail {

Menu* FindMenu(const State& state, win::HMENU handle) {
    return state.handles.Get<Menu>(handle, Kind::Menu);
}

void DestroyMenuTree(State& state, win::HMENU handle) {
    Menu* menu = FindMenu(state, handle);
    if (!menu) return;
    // Clears the bar window's menu only while it still shows this handle, so a window that has
    // switched to another menu keeps it.
    if (Window* window = FindWindowObject(state, menu->bar); window && window->menu == handle)
        window->menu = nullptr;
    for (const MenuEntry& entry : menu->entries)
        if (entry.popup) DestroyMenuTree(state, entry.popup);
    state.handles.Remove(handle);
}

bool OffersCommand(const State& state, win::HMENU handle, win::UINT id) {
    const Menu* menu = FindMenu(state, handle);
    if (!menu || id == 0) return false;
    for (const MenuEntry& entry : menu->entries) {
        // An entry holding a popup is judged only by the popup's contents, never by its own id.
        if (entry.popup ? OffersCommand(state, entry.popup, id)
                        : entry.id == id && !entry.separator && entry.Enabled())
            return true;
    }
    return false;
}

}  // namespace desktop::detail
