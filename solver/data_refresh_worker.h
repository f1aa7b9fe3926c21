// The knowledge-file refresh on a worker thread of its own, which its holder cancels and joins
// when it closes, so the job never outlives what its callbacks reach.
#pragma once

#include <atomic>

#include "solver/data_refresh.h"
#include "toolkit/worker_thread.h"

class DataRefreshWorker {
  public:
    DataRefreshWorker() = default;
    ~DataRefreshWorker() { Stop(); }
    DataRefreshWorker(const DataRefreshWorker&) = delete;
    DataRefreshWorker& operator=(const DataRefreshWorker&) = delete;

    // Starts the job on a worker thread; true when it runs there. When no thread can be
    // started the downloads are skipped and the callbacks run here and now: downloadsDone with
    // Failed, then loadQuestions. While an earlier job is still held nothing is done.
    bool Start(RefreshJob job);
    // Cancels the job and waits for its thread; a stalled download ends within a fraction of a
    // second. Harmless when nothing runs.
    void Stop();
    bool Running() const { return thread_.Running(); }

  private:
    static unsigned UpdateDataFilesThread(void* worker);

    RefreshJob job_;
    std::atomic<bool> cancel_{false};
    WorkerThread thread_;
};
