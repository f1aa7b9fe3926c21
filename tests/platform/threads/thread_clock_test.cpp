// Registered threads on the virtual clock: time moves only when every one of them waits.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform_fixture.h"

namespace {

// Private messages in the WM_APP range: kDone reports a worker's end to the desktop loop, and
// kHello is the worker's sent greeting that NoteHello watches for.
constexpr win::UINT kDone = win::WM_APP + 1;
constexpr win::UINT kHello = win::WM_APP + 2;

// A registered worker running a test's body; the desktop thread joins it on the virtual clock.
class Worker {
  public:
    // Starts the body on a registered thread through the platform's _beginthreadex. The thread
    // keeps this pointer, so a Worker must stay in place while it runs, which is why copying is
    // deleted.
    explicit Worker(std::function<unsigned()> body) : body_(std::move(body)) {
        handle_ =
            reinterpret_cast<win::HANDLE>(win::_beginthreadex(nullptr, 0, &Run, this, 0, nullptr));
    }
    // Joins before closing so body_ is never destroyed under a running thread; after a failed
    // start the handle is null and there is nothing to join.
    ~Worker() {
        if (!handle_) return;
        win::WaitForSingleObject(handle_, win::INFINITE);
        win::CloseHandle(handle_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    win::HANDLE handle() const { return handle_; }

  private:
    // Thread entry: turns the start argument back into the Worker and returns the body's value,
    // which GetExitCodeThread then reports.
    static unsigned Run(void* self) { return static_cast<Worker*>(self)->body_(); }

    std::function<unsigned()> body_;
    win::HANDLE handle_ = nullptr;
};

// The defaulted comparison lets a whole run be checked against one expected vector.
struct Retrieved {
    win::UINT message;
    win::DWORD tick;
    bool operator==(const Retrieved&) const = default;
};

// What the desktop thread's message loop retrieves, with the tick of each, up to a count.
std::vector<Retrieved> MessageLoop(std::size_t count) {
    std::vector<Retrieved> seen;
    win::MSG message;
    // Stops after count messages, or when GetMessageA returns 0 or the -1 the platform gives for a
    // wait nothing could end, so a broken schedule fails the comparison instead of hanging.
    while (seen.size() < count && win::GetMessageA(&message, nullptr, 0, 0) > 0) {
        seen.push_back({message.message, win::GetTickCount()});
        win::DispatchMessageA(&message);
    }
    return seen;
}

using ThreadClockTest = PlatformTest;

TEST_F(ThreadClockTest, AWorkersSleepAndADesktopTimerInterleaveTheSameWayEveryRun) {
    // A fresh desktop each run shows the order does not depend on the host scheduler. With both
    // threads waiting, the clock jumps to the nearest deadline: the sleep ends at 200 and kDone
    // comes first, then the timer fires at 500, 1000 and 1500.
    for (int run = 0; run < 5; ++run) {
        desktop::Reset();
        win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
        win::SetTimer(window, 1, 500, nullptr);
        Worker worker([window] {
            win::Sleep(200);
            win::PostMessageA(window, kDone, 0, 0);
            return 0u;
        });
        EXPECT_EQ(
            MessageLoop(4),
            (std::vector<Retrieved>{
                {kDone, 200}, {win::WM_TIMER, 500}, {win::WM_TIMER, 1000}, {win::WM_TIMER, 1500}}))
            << "run " << run;
    }
}

// Atomic because the desktop thread sets it inside the window procedure while the worker polls it.
std::atomic<bool> g_desktopPumps;

// Flags the greeting, then hands every message to Record so delivered() still logs it.
win::LRESULT NoteHello(win::HWND window, win::UINT message, win::WPARAM wParam,
                       win::LPARAM lParam) {
    if (message == kHello) g_desktopPumps = true;
    return PlatformTest::Record(window, message, wParam, lParam);
}

// The worker's SendMessageA is handled only while the desktop thread pumps. After that the desktop
// thread waits but the worker computes, so time stays at 0: kDone carries tick 0 and arrives
// before the 10 ms timer.
TEST_F(ThreadClockTest, AComputingWorkerHoldsTimeWhileTheDesktopThreadIdles) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::SetWindowLongPtrA(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&NoteHello));
    win::SetTimer(window, 1, 10, nullptr);
    g_desktopPumps = false;
    Worker worker([window] {
        // Once the desktop thread pumps, it is about to block in GetMessageA; the worker keeps
        // computing past that point.
        win::SendMessageA(window, kHello, 0, 0);
        // Yielding keeps the worker running; a win::Sleep would count as waiting and let the clock
        // move.
        while (!g_desktopPumps)
            std::this_thread::yield();
        for (int i = 0; i < 1000; ++i)
            std::this_thread::yield();
        win::PostMessageA(window, kDone, win::GetTickCount(), 0);
        return 0u;
    });
    EXPECT_EQ(MessageLoop(2), (std::vector<Retrieved>{{kDone, 0}, {win::WM_TIMER, 10}}));
    auto done = std::ranges::find(delivered(), kDone, &Delivered::message);
    ASSERT_NE(done, delivered().end());
    EXPECT_EQ(done->wParam, 0u);  // the tick the worker saw when done
}

// On a worker sleeping 300, timeout 0 returns at tick 0, timeout 100 times out at 100 with the
// worker still active, and INFINITE returns at 300 with exit code 7.
TEST_F(ThreadClockTest, TheDesktopThreadWaitsForASleepingWorkersEnd) {
    struct Case {
        win::DWORD milliseconds;
        win::DWORD result;
        win::DWORD tickAfter;
    };
    for (const Case c : {Case{0, win::WAIT_TIMEOUT, 0}, Case{100, win::WAIT_TIMEOUT, 100},
                         Case{win::INFINITE, win::WAIT_OBJECT_0, 300}}) {
        desktop::Reset();
        Worker worker([] {
            win::Sleep(300);
            return 7u;
        });
        EXPECT_EQ(win::WaitForSingleObject(worker.handle(), c.milliseconds), c.result);
        EXPECT_EQ(win::GetTickCount(), c.tickAfter) << c.milliseconds;
        win::DWORD exitCode = 0;
        EXPECT_TRUE(win::GetExitCodeThread(worker.handle(), &exitCode));
        EXPECT_EQ(exitCode, c.result == win::WAIT_OBJECT_0 ? 7u : win::STILL_ACTIVE);
    }
}

// Both threads wait, the worker for its own thread timer and the desktop thread for the worker, so
// the clock jumps to 50 and the worker returns that tick.
TEST_F(ThreadClockTest, AWorkersOwnTimerMovesTheClockForIt) {
    Worker worker([] {
        win::SetTimer(nullptr, 0, 50, nullptr);
        win::MSG message;
        win::GetMessageA(&message, nullptr, 0, 0);
        return message.message == win::WM_TIMER ? win::GetTickCount() : 0u;
    });
    EXPECT_EQ(win::WaitForSingleObject(worker.handle(), win::INFINITE), win::WAIT_OBJECT_0);
    win::DWORD exitCode = 0;
    win::GetExitCodeThread(worker.handle(), &exitCode);
    EXPECT_EQ(exitCode, 50u);
}

// Only the next start fails: it returns 0, runs nothing and leaves Live() unchanged.
TEST_F(ThreadClockTest, AFailedStartIsReportedAndRegistersNothing) {
    const desktop::LiveCounts before = desktop::Live();
    desktop::FailNextThreadStart();
    std::atomic<bool> ran = false;
    auto routine = [](void* flag) -> unsigned {
        *static_cast<std::atomic<bool>*>(flag) = true;
        return 0;
    };
    unsigned id = 0;
    EXPECT_EQ(win::_beginthreadex(nullptr, 0, routine, &ran, 0, &id), 0u);
    EXPECT_EQ(desktop::Live(), before);
    // Nothing holds time and nothing could wake the desktop thread.
    win::MSG message;
    EXPECT_EQ(win::GetMessageA(&message, nullptr, 0, 0), -1);
    EXPECT_FALSE(ran);

    std::uintptr_t next = win::_beginthreadex(nullptr, 0, routine, &ran, 0, &id);  // one start only
    ASSERT_NE(next, 0u);
    auto handle = reinterpret_cast<win::HANDLE>(next);
    // Once closed, the handle is dead: a second close and any wait fail, and Live() is back to the
    // starting counts.
    EXPECT_EQ(win::WaitForSingleObject(handle, win::INFINITE), win::WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(win::CloseHandle(handle));
    EXPECT_FALSE(win::CloseHandle(handle));
    EXPECT_EQ(win::WaitForSingleObject(handle, 0), win::WAIT_FAILED);
    EXPECT_EQ(desktop::Live(), before);
}

// Inline, the routine runs on the caller inside _beginthreadex, so its Sleep(40) moves the clock
// and the handle is already signalled when the call returns.
TEST_F(ThreadClockTest, AnInlineStartRunsTheRoutineBeforeItReturns) {
    desktop::RunThreadsInline(true);
    std::thread::id ranOn;
    auto routine = [](void* where) -> unsigned {
        *static_cast<std::thread::id*>(where) = std::this_thread::get_id();
        win::Sleep(40);
        return 5;
    };
    auto handle =
        reinterpret_cast<win::HANDLE>(win::_beginthreadex(nullptr, 0, routine, &ranOn, 0, nullptr));
    desktop::RunThreadsInline(false);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(win::GetTickCount(), 40u);
    EXPECT_EQ(win::WaitForSingleObject(handle, 0), win::WAIT_OBJECT_0);
    win::DWORD exitCode = 0;
    EXPECT_TRUE(win::GetExitCodeThread(handle, &exitCode));
    EXPECT_EQ(exitCode, 5u);
    win::CloseHandle(handle);
}

// Held starts only queue their routines; each Run must outlive the queue because the routine reads
// through its pointer.
TEST_F(ThreadClockTest, AHeldStartRunsWhenTheTestSaysInTheOrderOfTheStarts) {
    desktop::HoldThreadStarts(true);
    struct Run {
        std::vector<int>* order;
        int number;
    };
    auto routine = [](void* run) -> unsigned {
        const Run& r = *static_cast<Run*>(run);
        r.order->push_back(r.number);
        return static_cast<unsigned>(r.number);
    };
    std::vector<int> order;
    Run first{&order, 1}, second{&order, 2};
    auto start = [&](Run& run) {
        return reinterpret_cast<win::HANDLE>(
            win::_beginthreadex(nullptr, 0, routine, &run, 0, nullptr));
    };
    const win::HANDLE handles[] = {start(first), start(second)};
    desktop::HoldThreadStarts(false);
    ASSERT_NE(handles[0], nullptr);
    ASSERT_NE(handles[1], nullptr);
    EXPECT_TRUE(order.empty());
    win::DWORD exitCode = 0;
    EXPECT_TRUE(win::GetExitCodeThread(handles[0], &exitCode));
    EXPECT_EQ(exitCode, win::STILL_ACTIVE);
    // A held thread holds no time, and nothing but the test could end it.
    EXPECT_EQ(win::WaitForSingleObject(handles[0], win::INFINITE), win::WAIT_FAILED);

    // Runs the queued routines in start order, 1 then 2, each exiting with its number; a second
    // call finds the queue empty.
    desktop::RunHeldThreads();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    for (int i : {0, 1}) {
        EXPECT_EQ(win::WaitForSingleObject(handles[i], 0), win::WAIT_OBJECT_0);
        EXPECT_TRUE(win::GetExitCodeThread(handles[i], &exitCode));
        EXPECT_EQ(exitCode, static_cast<win::DWORD>(i + 1));
        win::CloseHandle(handles[i]);
    }
    desktop::RunHeldThreads();
    EXPECT_EQ(order.size(), 2u) << "each held routine runs once";
}

// Nothing can end either thread's wait, so the desktop's first infinite wait fails; the worker's
// GetMessageA returns -1, so it exits with 1 and the second wait succeeds.
TEST_F(ThreadClockTest, WaitsThatNothingCouldEverEndFailInsteadOfHanging) {
    Worker worker([] {
        win::MSG message;
        return win::GetMessageA(&message, nullptr, 0, 0) == -1 ? 1u : 0u;
    });
    EXPECT_EQ(win::WaitForSingleObject(worker.handle(), win::INFINITE), win::WAIT_FAILED);
    EXPECT_EQ(win::WaitForSingleObject(worker.handle(), win::INFINITE), win::WAIT_OBJECT_0);
    win::DWORD exitCode = 0;
    win::GetExitCodeThread(worker.handle(), &exitCode);
    EXPECT_EQ(exitCode, 1u);
}

TEST_F(ThreadClockTest, AThreadStartedElsewhereStillSleepsOnTheClockItWaitsFor) {
    std::atomic<bool> woke = false;
    std::thread plain([&woke] {
        win::Sleep(200);
        woke = true;
    });
    // It holds no time while it runs, so when it starts its sleep is up to the scheduler.
    while (!woke)
        win::Sleep(10);
    plain.join();
    // The unregistered thread's sleep still ends by virtual time, which only the desktop's
    // Sleep(10) loop moves here, so the tick is at least 200.
    EXPECT_GE(win::GetTickCount(), 200u);
}

}  // namespace
