/*
 * A send runs the window procedure directly when the caller owns the window; from any other thread
 * it is queued on the owner's sent queue and returns 0 at once. Posts and quit requests go through
 * the queues and wake every waiter.
 */
#include "desktop/message_queue.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace win {

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Window* target = FindWindowObject(state, window);
    if (!target) return 0;
    if (target->thread != std::this_thread::get_id()) {
        // Delivered by the owning thread's next pump; the sender never waits, so a thread that
        // joins a worker cannot deadlock with it.
        MSG queued;
        queued.hwnd = window;
        queued.message = message;
        queued.wParam = wParam;
        queued.lParam = lParam;
        QueueOf(state, target->thread).sent.push_back(queued);
        Changed().notify_all();
        return 0;
    }
    WNDPROC proc = target->proc;
    // Released before the procedure runs, so the procedure can call back into the desktop without
    // blocking on Mutex().
    lock.unlock();
    return CallWindowProcA(proc, window, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window without a procedure falls back to default handling.
    if (!proc) return DefWindowProcA(window, message, wParam, lParam);
    return proc(window, message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto lock = desktop::detail::Lock();
    MSG posted;
    posted.hwnd = window;
    posted.message = message;
    posted.wParam = wParam;
    posted.lParam = lParam;
    return desktop::detail::Post(desktop::detail::S(), posted) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) {
    using namespace desktop::detail;
    auto lock = Lock();
    ThreadQueue& queue = QueueOf(S(), std::this_thread::get_id());
    // The quit is a flag rather than a queued message, so a second call only overwrites the exit
    // code.
    queue.quit = true;
    queue.quitCode = exitCode;
    Changed().notify_all();
}

}  // namespace win
