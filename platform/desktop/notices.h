// Messages that a change of the desktop owes to window procedures. They are collected while the
// desktop is locked and sent once it is released.
#pragma once

#include <vector>

#include "win/user.h"

namespace desktop::detail {

struct Notice {
    win::HWND window;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
};

using Notices = std::vector<Notice>;

// Call with Mutex() released.
inline void SendNotices(const Notices& notices) {
    for (const Notice& n : notices)
        win::SendMessageA(n.window, n.message, n.wParam, n.lParam);
}

}  // namespace desktop::detail
