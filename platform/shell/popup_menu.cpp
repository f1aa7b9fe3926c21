#include <algorithm>

#include "desktop/menu.h"
#include "desktop/menu_popup.h"
#include "desktop/rect_math.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "shell/modal_answer.h"
#include "win/menu.h"

namespace {

using desktop::MenuTemplateItem;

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
    const win::SIZE size = desktop::detail::MenuPopupSize(items);
    int left = at.x;
    if (flags & win::TPM_RIGHTALIGN)
        left -= size.cx;
    else if (flags & win::TPM_CENTERALIGN)
        left -= size.cx / 2;
    int top = at.y;
    if (flags & win::TPM_BOTTOMALIGN)
        top -= size.cy;
    else if (flags & win::TPM_VCENTERALIGN)
        top -= size.cy / 2;
    left = std::max<int>(screen.left, std::min<int>(left, screen.right - size.cx));
    top = std::max<int>(screen.top, std::min<int>(top, screen.bottom - size.cy));
    return {left, top, left + size.cx, top + size.cy};
}

// The popup's window for as long as the menu is up.
class PopupWindow {
  public:
    PopupWindow(const desktop::PopupMenuCall& call)
        : popup_(desktop::detail::OpenMenuPopup(call.menu, call.owner, call.placed, call.flags)) {}
    ~PopupWindow() {
        if (popup_ && win::IsWindow(popup_)) win::DestroyWindow(popup_);
    }
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    win::HWND handle() const { return popup_; }
    // The person's own choice, once they made one with the mouse or the keys.
    std::optional<win::UINT> Outcome() const {
        return popup_ ? desktop::detail::MenuPopupOutcome(popup_) : std::nullopt;
    }

  private:
    win::HWND popup_;
};

bool IsKey(win::UINT message) {
    return message >= win::WM_KEYDOWN && message <= win::WM_SYSKEYUP;
}

// Shows the popup and waits for the person: the scripted choice after its time, or what their
// own hands choose first. A popup opened by the person's click waits for their hands unless a
// script answers it; one the program opens is dismissed at once unless a script answers it.
// None for a menu or owner that does not exist.
std::optional<win::UINT> ShowPopup(win::HMENU menu, win::UINT flags, win::POINT at, win::HWND owner,
                                   bool openedByHand) {
    using namespace desktop::detail;
    desktop::PopupMenuCall call;
    std::function<desktop::PopupMenuAnswer(const desktop::PopupMenuCall&)> responder;
    {
        auto lock = Lock();
        State& state = S();
        if (!FindMenu(state, menu) || !FindWindowObject(state, owner, false)) return std::nullopt;
        call.owner = owner;
        call.menu = menu;
        call.items = ItemsOf(state, menu);
        call.at = at;
        call.flags = flags;
        call.placed = Place(call.items, call.at, flags, ScreenBounds(state));
        state.shell.popupMenus.push_back(call);
        responder = state.shell.popupMenuResponder;
    }
    const desktop::PopupMenuAnswer answer = responder      ? responder(call)
                                            : openedByHand ? desktop::PopupMenuAnswer::ByHand()
                                                           : desktop::PopupMenuAnswer{};
    PopupWindow popup(call);
    if (answer.byHand && !popup.handle()) return 0u;
    shell::Hands hands;
    hands.done = [&] { return popup.Outcome().has_value(); };
    // The menu takes the keyboard while it is up, as it takes the mouse.
    hands.takes = [&](const win::MSG& message) {
        if (!popup.handle() || !IsKey(message.message) || popup.Outcome()) return false;
        win::SendMessageA(popup.handle(), message.message, message.wParam, message.lParam);
        return true;
    };
    const bool answered =
        shell::WaitForAnswer(answer.byHand ? win::INFINITE : answer.afterMs, hands);
    if (const std::optional<win::UINT> chosen = popup.Outcome()) return *chosen;
    auto lock = Lock();
    // The menu may have gone, or the item been grayed, while the person took their time.
    const bool offered = answered && !answer.byHand && OffersCommand(S(), menu, answer.command);
    return offered ? answer.command : 0u;
}

}  // namespace

namespace win {

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    const std::optional<UINT> command = ShowPopup(menu, flags, {x, y}, owner, false);
    if (!command) return FALSE;
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(*command);
    if (*command) PostMessageA(owner, WM_COMMAND, *command, 0);
    return TRUE;
}

}  // namespace win

namespace desktop::detail {

// The bar shows the title whose popup is down pressed, for as long as it is down.
class OpenTitle {
  public:
    OpenTitle(win::HWND window, int entry) : window_(window) { Show(entry); }
    ~OpenTitle() { Show(-1); }
    OpenTitle(const OpenTitle&) = delete;
    OpenTitle& operator=(const OpenTitle&) = delete;

  private:
    void Show(int entry) {
        auto lock = Lock();
        Window* w = FindWindowObject(S(), window_, false);
        if (!w) return;
        w->openMenuTitle = entry;
        PaintFrame(*w);
        Changed().notify_all();
    }
    win::HWND window_;
};

void TrackMenuBar(win::HWND window, win::POINT at) {
    MenuEntry title;
    std::size_t entry = 0;
    win::RECT place{};
    {
        auto lock = Lock();
        const Window* w = FindWindowObject(S(), window, false);
        const Menu* bar = w ? FindMenu(S(), w->menu) : nullptr;
        if (!bar) return;
        const win::POINT inWindow{at.x - w->rect.left, at.y - w->rect.top};
        const std::vector<MenuBarTitle> titles = MenuBarTitles(*w);
        auto found = std::find_if(titles.begin(), titles.end(), [&](const MenuBarTitle& t) {
            return Contains(t.rect, inWindow.x, inWindow.y);
        });
        if (found == titles.end()) return;
        entry = found->entry;
        title = bar->entries[entry];
        place = Offset(found->rect, w->rect.left, w->rect.top);
    }
    if (!title.Enabled()) return;
    std::optional<win::UINT> command = title.id;
    if (title.popup) {
        OpenTitle pressed(window, static_cast<int>(entry));
        command = ShowPopup(title.popup, win::TPM_LEFTALIGN | win::TPM_TOPALIGN,
                            {place.left, place.bottom}, window, true);
    }
    if (command && *command) win::PostMessageA(window, win::WM_COMMAND, *command, 0);
}

}  // namespace desktop::detail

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
