#include "toolkit/message_wait.h"

bool PumpMessages() {
    win::MSG message;
    while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
        if (message.message == win::WM_QUIT) {
            win::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        win::TranslateMessage(&message);
        win::DispatchMessageA(&message);
    }
    return true;
}

void WaitPumpingMessages(win::DWORD milliseconds) {
    const win::DWORD start = win::GetTickCount();
    bool pumping = true;
    // Unsigned difference: the tick count may wrap during the wait.
    while (win::GetTickCount() - start < milliseconds) {
        if (pumping) pumping = PumpMessages();
        win::Sleep(1);
    }
}
