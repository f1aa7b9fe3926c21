// The main dialog's start-up steps that work on its window alone: always-on-top and the layout of
// its controls, enlarged on high-resolution screens.
#pragma once

#include "win/win.h"

// Filled once at start-up; the icon is added only while the dialog hides in the tray.
extern win::NOTIFYICONDATAA g_trayIcon;
// The options dialog's browse and play icons, 16 x 16.
extern win::HICON g_browseIcon;
extern win::HICON g_playSoundIcon;

// Topmost with g_alwaysOnTop (and brought to the front), else explicitly not topmost.
void ApplyAlwaysOnTop(win::HWND dialog);
// Places the hidden static and the four buttons; above 96 dots per inch, also the panel, and
// the window grows to the skin's size scaled for the resolution.
void LayOutMainDialog(win::HWND dialog);
