/*
 * Puts the dialog into the notification area, takes it out again, and answers the icon's callback
 * messages. MakeTrayIcon builds one record, which HideToTray adds and RemoveTrayIcon deletes. The
 * same record must reach both, since the shell finds the icon by its window and id. OnTrayMessage
 * classifies each callback with TrayRequestFor and then either restores the dialog or opens the
 * menu.
 */
#include "app/tray_icon.h"

#include <cstring>

namespace {

// The size the record declares itself to have, as the shell expects of this version.
constexpr win::DWORD kTrayRecordSize = 508;
constexpr char kTrayTip[] = "Quorle Tandry";
constexpr win::UINT WM_CONTEXTMENU = 0x7B;

}  // namespace

win::NOTIFYICONDATAA MakeTrayIcon(win::HWND dialog, win::HICON icon) {
    win::NOTIFYICONDATAA record;
    record.cbSize = kTrayRecordSize;
    record.hWnd = dialog;
    record.uID = kTrayIconId;
    record.uCallbackMessage = kTrayNotifyMessage;
    record.hIcon = icon;
    static_assert(sizeof(kTrayTip) <= sizeof(record.szTip));
    // sizeof counts the terminating null, so the tip is copied with it; the assertion keeps it
    // inside szTip.
    std::memcpy(record.szTip, kTrayTip, sizeof(kTrayTip));
    record.uFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
    return record;
}

bool HideToTray(win::HWND dialog, win::NOTIFYICONDATAA& icon) {
    if (!win::Shell_NotifyIconA(win::NIM_ADD, &icon)) return false;
    // Reached only when the add succeeded.
    win::ShowWindow(dialog, win::SW_HIDE);
    return true;
}

void RemoveTrayIcon(win::NOTIFYICONDATAA& icon) {
    win::Shell_NotifyIconA(win::NIM_DELETE, &icon);
}

void ShowTrayMenu(win::HWND dialog) {
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    // In front, so that the menu closes when the user clicks elsewhere.
    win::SetForegroundWindow(dialog);
    // A menu that cannot be had makes each menu call fail harmlessly; the rest still runs.
    const win::HMENU menu = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTrayMenu));
    win::TrackPopupMenu(win::GetSubMenu(menu, 0),
                        win::TPM_RIGHTBUTTON | win::TPM_RIGHTALIGN | win::TPM_BOTTOMALIGN, cursor.x,
                        cursor.y, 0, dialog, nullptr);
    // Posting a message once TrackPopupMenu returns is the known step that lets the next tray menu
    // close properly when the user clicks away.
    win::PostMessageA(dialog, win::WM_NULL, 0, 0);
    win::DestroyMenu(menu);
}

TrayRequest TrayRequestFor(win::WPARAM iconId, win::LPARAM mouseMessage) {
    // A callback for any other icon id gives kNone, whatever the mouse message.
    if (iconId != kTrayIconId) return TrayRequest::kNone;
    switch (static_cast<win::UINT>(mouseMessage)) {
        case win::WM_LBUTTONDBLCLK:
            return TrayRequest::kRestore;
        case win::WM_RBUTTONDOWN:
        case WM_CONTEXTMENU:
            return TrayRequest::kMenu;
        default:
            return TrayRequest::kNone;
    }
}

void RestoreFromTray(win::HWND dialog, win::NOTIFYICONDATAA& icon, bool toFront) {
    win::ShowWindow(dialog, win::SW_RESTORE);
    RemoveTrayIcon(icon);
    if (toFront) win::SetForegroundWindow(dialog);
}

win::LRESULT OnTrayMessage(win::HWND dialog, win::NOTIFYICONDATAA& icon, win::WPARAM iconId,
                           win::LPARAM mouseMessage) {
    switch (TrayRequestFor(iconId, mouseMessage)) {
        case TrayRequest::kRestore:
            RestoreFromTray(dialog, icon, true);
            break;
        case TrayRequest::kMenu:
            ShowTrayMenu(dialog);
            break;
        case TrayRequest::kNone:
            break;
    }
    return 0;
}
