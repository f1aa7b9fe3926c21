// Sole owner of a worker thread started through the runtime: whoever holds it joins it, on
// every way out.
#pragma once

#include "win/win.h"

class WorkerThread {
  public:
    WorkerThread() = default;
    ~WorkerThread() { Join(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // False when the thread could not be started, or one is still held and not joined.
    bool Start(win::_beginthreadex_proc_type proc, void* arg);
    // Started and not yet joined, whether or not the routine has returned.
    bool Running() const { return handle_ != nullptr; }
    // Waits for the routine's end and lets the thread go; harmless when nothing runs. Only a
    // deadlock that outlasts a second wait, or a desktop reset, lets it go still running.
    void Join();

  private:
    win::HANDLE handle_ = nullptr;
};
