#include "desktop/modal_loop.h"

#include "win/user.h"

namespace desktop {

bool RunModalLoop(const std::function<bool()>& done,
                  const std::function<bool(const win::MSG&)>& takes) {
    win::MSG message;
    while (!done()) {
        win::BOOL got = win::GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            win::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        // -1: on the virtual clock with no timer and no waiting thread, nothing can ever come.
        if (got == -1) return false;
        if (takes && takes(message)) continue;
        win::TranslateMessage(&message);
        win::DispatchMessageA(&message);
    }
    return true;
}

}  // namespace desktop
