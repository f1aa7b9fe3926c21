/*
 * Checks WorkerThread against the simulated desktop, where desktop timers, a worker's waits and
 * the join that waits for a worker all share one virtual clock. Each test starts from
 * desktop::Reset, and the tick counts it asserts are the virtual milliseconds the worker used. A
 * worker gets a Job, through which it reports that it ran. If the Job holds a window, the worker
 * also posts kDone with the tick count at which it finished. Start may fail or may run the
 * function inline, and after Join, Running reports false in every case shown.
 */
#include "toolkit/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "desktop/desktop.h"
#include "support/recording_window.h"
#include "toolkit/message_wait.h"

namespace {

// Posted by a worker to Job::window once its wait is over; wParam holds the tick count at the time
// of posting.
constexpr win::UINT kDone = win::WM_APP + 1;

struct Job {
    win::HWND window = nullptr;
    // Atomic because the worker writes it while the test thread may read it.
    std::atomic<bool> done = false;
};

// The shape of a worker that waits while pumping its own messages and then reports back.
unsigned WaitThenReport(void* arg) {
    auto* job = static_cast<Job*>(arg);
    // Takes 200 ms of the virtual clock while dispatching the worker's own messages; with the
    // clock starting from 0, the report comes at 200.
    WaitPumpingMessages(200);
    job->done = true;
    // A null window, as in the tests that only join, skips the post and leaves just the flag.
    if (job->window) win::PostMessageA(job->window, kDone, win::GetTickCount(), 0);
    return 0;
}

class WorkerThreadTest : public ::testing::Test {
  protected:
    void SetUp() override { desktop::Reset(); }
};

TEST_F(WorkerThreadTest, APumpingWaitOnAWorkerRunsOnTheVirtualClockBesideADesktopTimer) {
    RecordingWindow window(10, 10, 100, 100);
    // The worker's 200 ms wait and this 500 ms timer run on one clock, so the messages must arrive
    // as kDone at 200, then WM_TIMER at 500 and at 1000.
    win::SetTimer(window.handle(), 1, 500, nullptr);
    Job job{window.handle()};
    WorkerThread worker;
    ASSERT_TRUE(worker.Start(&WaitThenReport, &job));
    EXPECT_TRUE(worker.Running());

    std::vector<std::pair<win::UINT, win::DWORD>> seen;
    win::MSG message;
    // Stops after three recorded messages; a GetMessageA result of 0 or -1 also ends the loop,
    // which leaves seen short and fails the comparison.
    while (seen.size() < 3 && win::GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == kDone || message.message == win::WM_TIMER)
            seen.emplace_back(message.message, win::GetTickCount());
        win::DispatchMessageA(&message);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<win::UINT, win::DWORD>>{
                        {kDone, 200}, {win::WM_TIMER, 500}, {win::WM_TIMER, 1000}}));
    worker.Join();
    EXPECT_FALSE(worker.Running());
    // A count of 0 others shows that the joined worker left nothing live behind.
    EXPECT_EQ(desktop::Live().others, 0);
}

TEST_F(WorkerThreadTest, JoiningWaitsForTheWorkersEndOnTheVirtualClock) {
    Job job;
    {
        WorkerThread worker;
        ASSERT_TRUE(worker.Start(&WaitThenReport, &job));
        EXPECT_FALSE(worker.Start(&WaitThenReport, &job));  // one thread at a time
    }                                                       // the owner joins
    EXPECT_TRUE(job.done);
    // The owner's join waited out the worker's whole 200 ms wait, so the clock stands at 200.
    EXPECT_EQ(win::GetTickCount(), 200u);
    EXPECT_EQ(desktop::Live().others, 0);
}

// The worker and the joining thread both wait for what nothing could bring, so both waits fail;
// the worker then goes on to its end, which the join still waits for.
unsigned WaitForNothingThenReport(void* arg) {
    win::MSG message;
    // GetMessageA is expected to fail with -1 here, since no message could ever arrive; any other
    // result returns 1 without setting done.
    if (win::GetMessageA(&message, nullptr, 0, 0) != -1) return 1;
    win::Sleep(50);
    static_cast<Job*>(arg)->done = true;
    return 0;
}

TEST_F(WorkerThreadTest, JoiningOutlastsAWaitThatNothingCouldEnd) {
    Job job;
    WorkerThread worker;
    ASSERT_TRUE(worker.Start(&WaitForNothingThenReport, &job));
    worker.Join();
    EXPECT_TRUE(job.done);
    // The failed wait took no virtual time and the Sleep took 50 ms, so the join ends at 50.
    EXPECT_EQ(win::GetTickCount(), 50u);
}

TEST_F(WorkerThreadTest, AFailedStartLeavesNothingToJoin) {
    // Only the next start is made to fail: the retry at the end succeeds.
    desktop::FailNextThreadStart();
    Job job;
    WorkerThread worker;
    EXPECT_FALSE(worker.Start(&WaitThenReport, &job));
    EXPECT_FALSE(worker.Running());
    // Join with nothing started is allowed, and done stays false.
    worker.Join();
    EXPECT_FALSE(job.done);
    EXPECT_TRUE(worker.Start(&WaitThenReport, &job));
}

TEST_F(WorkerThreadTest, AnInlineStartHasFinishedWhenStartReturns) {
    // Inline mode runs the worker function to its end inside Start; it is switched off right after
    // Start, so only this one start runs inline.
    desktop::RunThreadsInline(true);
    Job job;
    WorkerThread worker;
    EXPECT_TRUE(worker.Start(&WaitThenReport, &job));
    desktop::RunThreadsInline(false);
    EXPECT_TRUE(job.done);
    EXPECT_EQ(win::GetTickCount(), 200u);
    EXPECT_TRUE(worker.Running());  // until joined
    worker.Join();
    EXPECT_FALSE(worker.Running());
}

}  // namespace
