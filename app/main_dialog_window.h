// The main dialog's window-level commands outside the game loop, as its handlers run them.
#pragma once

#include "ui/ui.h"

// Runs the options dialog modally. After OK the settings take effect (read back from the file,
// or already in effect when the file could not be written) and the dialog is made topmost or
// not as always-on-top says, neither moved nor sized. True for OK; Cancel changes nothing.
bool RunOptionsDialog(win::HWND dialog);

// The minimised dialog's paint: its background erased as for an icon, the icon centred.
void PaintMinimised(ui::CWnd& dialog, win::HICON icon);
