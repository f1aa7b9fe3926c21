#include "toolkit/worker_thread.h"

bool WorkerThread::Start(win::_beginthreadex_proc_type proc, void* arg) {
    if (handle_) return false;
    handle_ = reinterpret_cast<win::HANDLE>(win::_beginthreadex(nullptr, 0, proc, arg, 0, nullptr));
    return handle_ != nullptr;
}

void WorkerThread::Join() {
    if (!handle_) return;
    // A wait that nothing could end fails on every thread at once; the worker's own wait failed
    // too and it runs on, mostly to its end, so it gets one more wait.
    if (win::WaitForSingleObject(handle_, win::INFINITE) == win::WAIT_FAILED)
        win::WaitForSingleObject(handle_, win::INFINITE);
    win::CloseHandle(handle_);
    handle_ = nullptr;
}
