// The collapsed layout of the main dialog: without the picture panel, the four buttons and the
// status strip only, 232 pixels shorter.
#pragma once

#include "win/win.h"

// Collapses (or expands) the dialog's window and controls: the panel hides (shows), the four
// buttons move up (down) by 232 pixels and the window shrinks (grows) at its bottom. Show Hint is
// enabled only when expanded without auto-play, and the Collapse button's text names what it
// will do next.
void ApplyCollapsedLayout(win::HWND dialog, bool collapse, bool autoPlay);
