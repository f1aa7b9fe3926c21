#include "shell/modal_answer.h"

#include "desktop/modal_loop.h"

namespace shell {

bool WaitForAnswer(win::DWORD afterMs, const Hands& hands) {
    const bool timed = afterMs != win::INFINITE;
    if (timed && afterMs == 0) return true;
    // A thread timer of our own wakes the loop when the time is up, even when the thread has no
    // other timer that would move the clock.
    const win::UINT_PTR timer = timed ? win::SetTimer(nullptr, 0, afterMs, nullptr) : 0;
    const win::DWORD start = win::GetTickCount();
    const bool answered = desktop::RunModalLoop(
        [&] {
            return (hands.done && hands.done()) ||
                   (timed && win::GetTickCount() - start >= afterMs);
        },
        hands.takes);
    if (timer) win::KillTimer(nullptr, timer);
    return answered;
}

DisabledOwner::DisabledOwner(win::HWND owner) {
    win::HWND root = owner ? win::GetAncestor(owner, win::GA_ROOT) : nullptr;
    if (root && win::IsWindowEnabled(root)) {
        win::EnableWindow(root, win::FALSE);
        disabled_ = root;
    }
}

DisabledOwner::~DisabledOwner() {
    if (disabled_ && win::IsWindow(disabled_)) win::EnableWindow(disabled_, win::TRUE);
}

}  // namespace shell
