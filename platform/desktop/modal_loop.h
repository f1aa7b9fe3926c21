// The one nested message loop of the platform: message boxes, the file chooser, popup menus and
// the dialog framework's modal dialogs all run inside it, so the timers and paints of every
// window of the thread keep running while a modal thing is up.
#pragma once

#include <functional>

#include "win/win.h"

namespace desktop {

// Dispatches the calling thread's messages until done() holds; done() is checked before every
// wait and after every dispatched message. True when done; false when a WM_QUIT arrived (it is
// posted again, so the outer loop sees it too) or when nothing could ever arrive. Disabling and
// enabling an owner window is the caller's job. A modal thing that takes input itself (a menu
// takes the keyboard) sees each message first through takes() and keeps those it handles.
bool RunModalLoop(const std::function<bool()>& done,
                  const std::function<bool(const win::MSG&)>& takes = {});

}  // namespace desktop
