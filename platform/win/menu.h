// Menus: menu bars and popups loaded from menu resources, the popup menu as a modal loop, and a
// window's menu bar (a strip between the caption and the client area). A click on a title of the
// bar drops its popup below it; the person chooses from a popup with the mouse or the keys, or a
// script chooses for them (desktop/shell_script.h). Not offered: cascading popups, check marks,
// keyboard access to the bar itself (Alt, F10, mnemonics).
#pragma once

#include "win/types.h"

namespace win {

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// A new copy of a registered menu resource each call; null for an unknown one.
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
// Destroys the menu and its popups; a window showing it as its bar loses the bar.
BOOL DestroyMenu(HMENU menu);
// The popup at a position; it belongs to its menu and goes with it.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// 0 for a separator, (UINT)-1 for a popup or a position that does not exist.
UINT GetMenuItemID(HMENU menu, int position);
// The item's text cut to size - 1 characters; the count copied. MF_BYCOMMAND looks in the popups.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// MF_GRAYED or MF_DISABLED: the item shows but cannot be chosen; MF_ENABLED gives it back. The
// item's state before, or -1 when there is no such item (MF_BYCOMMAND looks in the popups).
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// Where a title of the window's menu bar, or an item of a popup menu that is showing, is on the
// screen. FALSE for a menu that does not show or a position it does not have.
BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect);

// Shows the popup and runs the thread's messages until the person chooses or dismisses. A choice
// is posted to the owner as WM_COMMAND, or returned with TPM_RETURNCMD (0 for a dismissal). FALSE
// for a menu or owner that does not exist.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* ignored);

// Only top-level windows take a menu bar; the window keeps its size and its client area shrinks.
// The menu that was there before is not destroyed. A menu shows on one window only.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);

}  // namespace win
