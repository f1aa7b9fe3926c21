/*
 * Builds menus from templates registered by id and implements the menu calls over them.
 * RegisterMenu stores templates in a process-wide registry with its own mutex. LoadMenuA copies a
 * template out under that mutex, then Build turns it into nested Menu objects under the desktop
 * lock, adding each popup to the handle table before its parent. Entries are found either by
 * position within one menu or by command id, searched depth-first through popups. DestroyMenu
 * first takes the menu off any window that shows it as a bar, through SetMenu, and only then
 * destroys the tree.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "desktop/menu.h"
#include "desktop/menu_popup.h"
#include "desktop/rect_math.h"
#include "desktop/shell_script.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "win/menu.h"

namespace {

using desktop::MenuTemplateItem;
using desktop::detail::Menu;
using desktop::detail::MenuEntry;

// Registered once by the resources; the registry is not part of the desktop that tests reset.
struct MenuRegistry {
    std::mutex mutex;
    std::map<int, std::vector<MenuTemplateItem>> menus;
};

MenuRegistry& Registry() {
    static MenuRegistry registry;
    return registry;
}

// Null when the handle table is full; what was built so far is taken back.
win::HMENU Build(desktop::detail::State& state, const std::vector<MenuTemplateItem>& items) {
    auto menu = std::make_unique<Menu>();
    std::vector<win::HMENU> popups;
    // Build recurses for each popup; a popup that fails has already taken back its own partial
    // tree, so only the popups finished before it are destroyed below.
    bool complete = true;
    for (const MenuTemplateItem& item : items) {
        MenuEntry entry{item.id, item.text, item.kind == MenuTemplateItem::Separator, nullptr};
        if (item.kind == MenuTemplateItem::Popup) {
            // Popup entries carry id 0.
            entry.id = 0;
            entry.popup = Build(state, item.items);
            complete = entry.popup != nullptr;
            if (!complete) break;
            popups.push_back(entry.popup);
        }
        menu->entries.push_back(std::move(entry));
    }
    void* handle =
        complete ? state.handles.Add(desktop::detail::Kind::Menu, std::move(menu), "LoadMenuA")
                 : nullptr;
    if (!handle)
        for (win::HMENU popup : popups)
            desktop::detail::DestroyMenuTree(state, popup);
    return static_cast<win::HMENU>(handle);
}

MenuEntry* ByCommand(const desktop::detail::State& state, win::HMENU handle, win::UINT id) {
    Menu* menu = desktop::detail::FindMenu(state, handle);
    if (!menu) return nullptr;
    for (MenuEntry& entry : menu->entries) {
        if (!entry.popup && !entry.separator && entry.id == id) return &entry;
        // The search goes depth-first in entry order, so with duplicate ids the first match wins.
        if (MenuEntry* found = entry.popup ? ByCommand(state, entry.popup, id) : nullptr)
            return found;
    }
    return nullptr;
}

MenuEntry* ByPosition(const desktop::detail::State& state, win::HMENU handle, int position) {
    Menu* menu = desktop::detail::FindMenu(state, handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->entries.size())
        return nullptr;
    return &menu->entries[static_cast<std::size_t>(position)];
}

}  // namespace

namespace win {

HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    // Only integer resource ids are looked up; string names are refused.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    std::vector<MenuTemplateItem> items;
    {
        std::lock_guard<std::mutex> lock(Registry().mutex);
        auto found =
            Registry().menus.find(static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
        if (found == Registry().menus.end()) return nullptr;
        // The template is copied so the registry mutex is not held while the menu is built.
        items = found->second;
    }
    auto lock = desktop::detail::Lock();
    return Build(desktop::detail::S(), items);
}

BOOL DestroyMenu(HMENU menu) {
    HWND bar;
    {
        auto lock = desktop::detail::Lock();
        const Menu* found = desktop::detail::FindMenu(desktop::detail::S(), menu);
        if (!found) return FALSE;
        bar = found->bar;
    }
    // The window that shows it loses its bar as SetMenu takes it away, with a new client size.
    if (bar) SetMenu(bar, nullptr);
    auto lock = desktop::detail::Lock();
    desktop::detail::DestroyMenuTree(desktop::detail::S(), menu);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    auto lock = desktop::detail::Lock();
    const MenuEntry* entry = ByPosition(desktop::detail::S(), menu, position);
    return entry ? entry->popup : nullptr;
}

int GetMenuItemCount(HMENU menu) {
    auto lock = desktop::detail::Lock();
    const Menu* found = desktop::detail::FindMenu(desktop::detail::S(), menu);
    return found ? static_cast<int>(found->entries.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    auto lock = desktop::detail::Lock();
    const MenuEntry* entry = ByPosition(desktop::detail::S(), menu, position);
    // Popup entries and positions that find no entry both report (UINT)-1.
    return entry && !entry->popup ? entry->id : static_cast<UINT>(-1);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    auto lock = desktop::detail::Lock();
    const desktop::detail::State& state = desktop::detail::S();
    const MenuEntry* entry = (flags & MF_BYPOSITION)
                                 ? ByPosition(state, menu, static_cast<int>(item))
                                 : ByCommand(state, menu, item);
    if (!entry || !buffer || size <= 0) return 0;
    // The text is cut to size - 1 characters; the count returned excludes the terminator.
    std::size_t count = std::min(entry->text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, entry->text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    MenuEntry* entry = (enable & MF_BYPOSITION) ? ByPosition(state, menu, static_cast<int>(item))
                                                : ByCommand(state, menu, item);
    // When no entry is found, -1 is returned as the BOOL.
    if (!entry) return -1;
    const UINT before = entry->state;
    // Only the grayed and disabled bits are kept, so MF_BYPOSITION and other bits of enable never
    // reach the entry's state; the previous state is returned.
    entry->state = enable & (MF_GRAYED | MF_DISABLED);
    // A title of a menu bar shows its state at once.
    const Menu* holder = FindMenu(state, menu);
    // Only when this menu is shown as a window's bar is the frame repainted and any waiters woken.
    if (Window* bar = holder ? FindWindowObject(state, holder->bar, false) : nullptr) {
        PaintFrame(*bar);
        Changed().notify_all();
    }
    return static_cast<BOOL>(before);
}

BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect) {
    using namespace desktop::detail;
    if (!rect) return FALSE;
    {
        auto lock = Lock();
        const Window* w = FindWindowObject(S(), window, false);
        if (w && menu && w->menu == menu) {
            for (const MenuBarTitle& title : MenuBarTitles(*w)) {
                if (title.entry != position) continue;
                *rect = Offset(title.rect, w->rect.left, w->rect.top);
                return TRUE;
            }
            // On a bar, a position with no title fails without asking any popup.
            return FALSE;
        }
    }
    // For other menus, the answer comes from MenuPopupItemRect.
    const std::optional<RECT> item = MenuPopupItemRect(menu, position);
    if (item) *rect = *item;
    return item ? TRUE : FALSE;
}

}  // namespace win

namespace desktop {

MenuTemplateItem MenuCommand(std::string text, win::UINT id) {
    return {MenuTemplateItem::Command, std::move(text), id, {}};
}

MenuTemplateItem MenuSeparator() {
    return {};
}

MenuTemplateItem MenuPopup(std::string text, std::vector<MenuTemplateItem> items) {
    return {MenuTemplateItem::Popup, std::move(text), 0, std::move(items)};
}

void RegisterMenu(int id, std::vector<MenuTemplateItem> items) {
    std::lock_guard<std::mutex> lock(Registry().mutex);
    // Registering an id again replaces its template; menus already loaded keep what they were
    // built from.
    Registry().menus[id] = std::move(items);
}

}  // namespace desktop
