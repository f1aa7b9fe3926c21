/*
 * Attaches menu bars to windows and turns a menu choice into a posted WM_COMMAND. SetMenu keeps
 * the link both ways: the window names its menu and the menu names its window through bar.
 */
#include "desktop/menu.h"
#include "desktop/message_queue.h"
#include "desktop/notices.h"
#include "desktop/rect_math.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"

namespace win {

BOOL SetMenu(HWND window, HMENU menu) {
    using namespace desktop::detail;
    Notices notices;
    {
        auto lock = Lock();
        State& state = S();
        Window* w = FindWindowObject(state, window, false);
        Menu* bar = menu ? FindMenu(state, menu) : nullptr;
        // Fails for a child window, an unknown menu, or a menu that is already the bar of another
        // window.
        if (!w || w->Child() || (menu && !bar) || (bar && bar->bar && bar->bar != window))
            return FALSE;
        // The previous bar is detached before the new one is linked.
        if (Menu* old = FindMenu(state, w->menu)) old->bar = nullptr;
        w->menu = menu;
        if (bar) bar->bar = window;
        // The frame grows or shrinks into the window: the client area changes and repaints.
        PaintFrame(*w);
        RECT client = ClientInWindow(*w);
        w->update = {0, 0, Width(client), Height(client)};
        w->updateErase = true;
        notices.push_back({window, WM_SIZE, 0, MAKELPARAM(Width(client), Height(client))});
        Changed().notify_all();
    }
    SendNotices(notices);
    return TRUE;
}

HMENU GetMenu(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window, false);
    // A stored menu that no longer exists reads as no menu.
    return w && FindMenu(S(), w->menu) ? w->menu : nullptr;
}

}  // namespace win

namespace desktop {

bool ChooseMenuCommand(win::HWND window, win::UINT id) {
    using namespace detail;
    auto lock = Lock();
    State& state = S();
    const Window* w = FindWindowObject(state, window, false);
    // A disabled window, or a command its menu does not offer, posts nothing.
    if (!w || !w->Enabled() || !OffersCommand(state, w->menu, id)) return false;
    win::MSG message;
    message.hwnd = window;
    message.message = win::WM_COMMAND;
    message.wParam = id;
    // The command is posted, so it reaches the window through its message queue.
    return Post(state, message);
}

}  // namespace desktop
