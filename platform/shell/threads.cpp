// Threads started through the runtime's call. Each runs on a thread of its own, registered with
// the desktop until its routine returns, so that virtual time waits for it.
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/clock.h"
#include "desktop/state.h"
#include "desktop/timers.h"
#include "desktop/waits.h"
#include "win/kernel.h"

namespace desktop::detail {

namespace {

// How a thread's run ended; shared by its handle and the thread itself, since either may go
// first. Guarded by Mutex().
struct ThreadRun {
    bool ended = false;
    win::DWORD exitCode = win::STILL_ACTIVE;
};

struct ThreadObject : Object {
    explicit ThreadObject(std::shared_ptr<ThreadRun> run) : run(std::move(run)) {}
    std::shared_ptr<ThreadRun> run;
};

std::shared_ptr<ThreadRun> RunOf(const State& state, win::HANDLE handle) {
    const auto* object = state.handles.Get<ThreadObject>(handle, Kind::Thread);
    return object ? object->run : nullptr;
}

// The thread's queue and thread timers end with it; a later thread may get the same id.
void Finish(const std::shared_ptr<ThreadRun>& run, win::DWORD exitCode, std::uint64_t reset) {
    auto lock = Lock();
    State& state = S();
    run->ended = true;
    run->exitCode = exitCode;
    if (state.resetCount == reset) {
        const std::thread::id self = std::this_thread::get_id();
        state.workers.erase(self);
        state.queues.erase(self);
        KillThreadTimersOf(state, self);
    }
    Changed().notify_all();
}

}  // namespace

}  // namespace desktop::detail

namespace win {

std::uintptr_t _beginthreadex(void*, unsigned, _beginthreadex_proc_type start, void* arg,
                              unsigned initFlag, unsigned* threadId) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // Suspended starts are not supported: nothing here could resume them.
    if (std::exchange(state.failNextThreadStart, false) || !start || initFlag != 0) return 0;
    auto run = std::make_shared<ThreadRun>();
    void* handle =
        state.handles.Add(Kind::Thread, std::make_unique<ThreadObject>(run), "_beginthreadex");
    if (!handle) return 0;
    if (threadId) *threadId = state.nextThreadId++;
    if (state.runThreadsInline || state.holdThreadStarts) {
        auto runToItsEnd = [run, start, arg] {
            const DWORD exitCode = start(arg);
            auto endLock = Lock();
            run->ended = true;
            run->exitCode = exitCode;
            Changed().notify_all();
        };
        if (state.holdThreadStarts) {
            state.heldThreads.push_back(std::move(runToItsEnd));
        } else {
            lock.unlock();
            runToItsEnd();
        }
        return reinterpret_cast<std::uintptr_t>(handle);
    }
    const std::uint64_t reset = state.resetCount;
    try {
        // Registered before the lock goes, so no wait can see the clock free while it starts.
        std::thread thread([run, start, arg, reset] { Finish(run, start(arg), reset); });
        state.workers.insert(thread.get_id());
        thread.detach();
    } catch (const std::system_error&) {
        state.handles.Remove(handle);
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(handle);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    std::shared_ptr<ThreadRun> run = RunOf(state, handle);
    if (!run) return WAIT_FAILED;
    std::optional<std::uint64_t> deadline;
    if (milliseconds != INFINITE) deadline = NowMs(state) + milliseconds;
    Wait wait{[run](State&) { return run->ended; }, [deadline](State&) { return deadline; }};
    if (!run->ended && !WaitOnClock(lock, wait)) return WAIT_FAILED;
    return run->ended ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE handle) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    if (!RunOf(state, handle)) return FALSE;
    state.handles.Remove(handle);
    return TRUE;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
    using namespace desktop::detail;
    auto lock = Lock();
    std::shared_ptr<ThreadRun> run = RunOf(S(), thread);
    if (!run || !exitCode) return FALSE;
    *exitCode = run->ended ? run->exitCode : STILL_ACTIVE;
    return TRUE;
}

}  // namespace win

namespace desktop {

void FailNextThreadStart() {
    auto lock = detail::Lock();
    detail::S().failNextThreadStart = true;
}

void RunThreadsInline(bool inlineStart) {
    auto lock = detail::Lock();
    detail::S().runThreadsInline = inlineStart;
}

void HoldThreadStarts(bool hold) {
    auto lock = detail::Lock();
    detail::S().holdThreadStarts = hold;
}

void RunHeldThreads() {
    std::vector<std::function<void()>> held;
    {
        auto lock = detail::Lock();
        held.swap(detail::S().heldThreads);
    }
    for (const std::function<void()>& run : held)
        run();
}

}  // namespace desktop
