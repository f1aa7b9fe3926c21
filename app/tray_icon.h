// The companion's tray icon: what it shows, hiding the dialog into the tray and back, and what a
// mouse message on the icon asks for.
#pragma once

#include "win/win.h"

inline constexpr win::UINT kTrayNotifyMessage = 0x419;
inline constexpr win::UINT kTrayIconId = 1;
inline constexpr int kTrayMenu = 137;

// The record of the dialog's icon: callback message, icon and tip.
win::NOTIFYICONDATAA MakeTrayIcon(win::HWND dialog, win::HICON icon);

// Adds the icon first and hides the dialog only when the icon is there: a dialog without a tray
// icon stays minimised on the task bar, where the user can reach it. False when the icon could
// not be added.
bool HideToTray(win::HWND dialog, win::NOTIFYICONDATAA& icon);
// Removing an icon that is not there is harmless.
void RemoveTrayIcon(win::NOTIFYICONDATAA& icon);

// Opens the tray menu with its bottom-right corner at the cursor, owned by the dialog, which gets
// the chosen command as WM_COMMAND.
void ShowTrayMenu(win::HWND dialog);

// Shows the dialog again and takes the icon out of the tray; a double click on the icon also
// brings the dialog to the front, the menu's Restore does not.
void RestoreFromTray(win::HWND dialog, win::NOTIFYICONDATAA& icon, bool toFront);
// The tray icon's callback message, answered: restore on a double click, the menu on a right
// press; always 0.
win::LRESULT OnTrayMessage(win::HWND dialog, win::NOTIFYICONDATAA& icon, win::WPARAM iconId,
                           win::LPARAM mouseMessage);

enum class TrayRequest { kNone, kRestore, kMenu };
// A double click restores, a right button press or the context-menu key opens the menu; any
// other message, or another icon, asks for nothing.
TrayRequest TrayRequestFor(win::WPARAM iconId, win::LPARAM mouseMessage);
