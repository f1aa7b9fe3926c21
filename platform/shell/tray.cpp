/*
 * Keeps the desktop's notification-area icons in the shared desktop state, keyed by the pair of
 * window and id. Shell_NotifyIconA adds or removes entries, TrayIcons returns a copy of the list,
 * and SetTrayAddFails makes later adds fail. ClickTrayIcon turns a click on a listed icon into its
 * callback message, posted to the icon's window with the id in wParam and the mouse message in
 * lParam. Every function takes the state lock before touching the list.
 */
#include <algorithm>
#include <cstring>

#include "desktop/message_queue.h"
#include "desktop/state.h"
#include "win/shell.h"

namespace {

using desktop::TrayIcon;

// Returns the first icon whose window and id both match, or end when there is none.
auto Find(std::vector<TrayIcon>& tray, win::HWND window, win::UINT id) {
    return std::find_if(tray.begin(), tray.end(), [&](const TrayIcon& icon) {
        return icon.window == window && icon.id == id;
    });
}

TrayIcon FromRecord(const win::NOTIFYICONDATAA& data) {
    // Fields whose flag is absent stay empty: callback message 0, a null icon and an empty tip.
    TrayIcon icon{data.hWnd, data.uID, data.uFlags, 0, nullptr, {}};
    if (data.uFlags & win::NIF_MESSAGE) icon.callbackMessage = data.uCallbackMessage;
    if (data.uFlags & win::NIF_ICON) icon.icon = data.hIcon;
    // The tip need not be terminated; it never reads past its field.
    if (data.uFlags & win::NIF_TIP)
        icon.tip.assign(data.szTip, strnlen(data.szTip, sizeof(data.szTip)));
    return icon;
}

}  // namespace

namespace win {

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data) {
    using namespace desktop::detail;
    if (!data) return FALSE;
    auto lock = Lock();
    std::vector<TrayIcon>& tray = S().shell.tray;
    auto found = Find(tray, data->hWnd, data->uID);
    switch (message) {
        case NIM_ADD:
            // A duplicate window and id pair is refused, as is any add while the fail switch is
            // set.
            if (found != tray.end() || S().shell.trayAddFails) return FALSE;
            tray.push_back(FromRecord(*data));
            return TRUE;
        case NIM_DELETE:
            if (found == tray.end()) return FALSE;
            tray.erase(found);
            return TRUE;
        // Any other message, such as a modify, returns FALSE and leaves the list as it was.
        default:
            return FALSE;
    }
}

}  // namespace win

namespace desktop {

std::vector<TrayIcon> TrayIcons() {
    auto lock = detail::Lock();
    return detail::S().shell.tray;
}

void SetTrayAddFails(bool fails) {
    auto lock = detail::Lock();
    detail::S().shell.trayAddFails = fails;
}

bool ClickTrayIcon(win::HWND window, win::UINT id, win::UINT mouseMessage) {
    using namespace detail;
    auto lock = Lock();
    State& state = S();
    auto found = Find(state.shell.tray, window, id);
    // An icon added without NIF_MESSAGE keeps callbackMessage 0, so clicking it posts nothing and
    // returns false.
    if (found == state.shell.tray.end() || found->callbackMessage == 0) return false;
    win::MSG message;
    message.hwnd = window;
    message.message = found->callbackMessage;
    message.wParam = id;
    message.lParam = static_cast<win::LPARAM>(mouseMessage);
    return Post(state, message);
}

}  // namespace desktop
