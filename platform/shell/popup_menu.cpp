#include <algorithm>

#include "desktop/menu.h"
#include "desktop/rect_math.h"
#include "desktop/window_tree.h"
#include "shell/modal_answer.h"
#include "win/menu.h"

namespace {

using desktop::MenuTemplateItem;

// The look of a popup on this desktop: rows and a border around them.
constexpr int kBorder = 3;
constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;
constexpr int kCharWidth = 7;
constexpr int kTextMargins = 48;  // room for a check mark on the left and an arrow on the right

std::vector<MenuTemplateItem> ItemsOf(const desktop::detail::State& state, win::HMENU handle) {
    std::vector<MenuTemplateItem> items;
    const desktop::detail::Menu* menu = desktop::detail::FindMenu(state, handle);
    if (!menu) return items;
    for (const desktop::detail::MenuEntry& entry : menu->entries) {
        if (entry.separator)
            items.push_back(desktop::MenuSeparator());
        else if (entry.popup)
            items.push_back(desktop::MenuPopup(entry.text, ItemsOf(state, entry.popup)));
        else
            items.push_back(desktop::MenuCommand(entry.text, entry.id));
    }
    return items;
}

win::RECT Place(const std::vector<MenuTemplateItem>& items, win::POINT at, win::UINT flags,
                const win::RECT& screen) {
    int width = 0;
    int height = 2 * kBorder;
    for (const MenuTemplateItem& item : items) {
        width = std::max(width, static_cast<int>(item.text.size()) * kCharWidth);
        height += item.kind == MenuTemplateItem::Separator ? kSeparatorHeight : kItemHeight;
    }
    width += kTextMargins + 2 * kBorder;
    int left = at.x;
    if (flags & win::TPM_RIGHTALIGN)
        left -= width;
    else if (flags & win::TPM_CENTERALIGN)
        left -= width / 2;
    int top = at.y;
    if (flags & win::TPM_BOTTOMALIGN)
        top -= height;
    else if (flags & win::TPM_VCENTERALIGN)
        top -= height / 2;
    left = std::max<int>(screen.left, std::min<int>(left, screen.right - width));
    top = std::max<int>(screen.top, std::min<int>(top, screen.bottom - height));
    return {left, top, left + width, top + height};
}

}  // namespace

namespace win {

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    using namespace desktop::detail;
    desktop::PopupMenuCall call;
    std::function<desktop::PopupMenuAnswer(const desktop::PopupMenuCall&)> responder;
    {
        auto lock = Lock();
        State& state = S();
        if (!FindMenu(state, menu) || !FindWindowObject(state, owner, false)) return FALSE;
        call.owner = owner;
        call.menu = menu;
        call.items = ItemsOf(state, menu);
        call.at = {x, y};
        call.flags = flags;
        call.placed = Place(call.items, call.at, flags, ScreenBounds(state));
        state.shell.popupMenus.push_back(call);
        responder = state.shell.popupMenuResponder;
    }
    desktop::PopupMenuAnswer answer = responder ? responder(call) : desktop::PopupMenuAnswer{};
    bool answered = shell::WaitForAnswer(answer.afterMs);
    UINT command = 0;
    {
        auto lock = Lock();
        // The menu may have gone while the person took their time.
        if (answered && HoldsCommand(S(), menu, answer.command)) command = answer.command;
    }
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
    if (command) PostMessageA(owner, WM_COMMAND, command, 0);
    return TRUE;
}

}  // namespace win

namespace desktop {

std::vector<PopupMenuCall> PopupMenus() {
    auto lock = detail::Lock();
    return detail::S().shell.popupMenus;
}

void SetPopupMenuResponder(std::function<PopupMenuAnswer(const PopupMenuCall&)> responder) {
    auto lock = detail::Lock();
    detail::S().shell.popupMenuResponder = std::move(responder);
}

}  // namespace desktop
