#include "solver/data_refresh_worker.h"

#include <utility>

bool DataRefreshWorker::Start(RefreshJob job) {
    if (thread_.Running()) return false;
    job_ = std::move(job);
    cancel_ = false;
    if (thread_.Start(&UpdateDataFilesThread, this)) return true;
    // Without a worker the buttons come back and the local files are still loaded; the
    // downloads are not worth blocking the caller for.
    if (job_.downloadsDone) job_.downloadsDone(RefreshOutcome::Failed);
    if (job_.loadQuestions) job_.loadQuestions();
    return false;
}

void DataRefreshWorker::Stop() {
    cancel_ = true;
    thread_.Join();
}

unsigned DataRefreshWorker::UpdateDataFilesThread(void* worker) {
    auto& self = *static_cast<DataRefreshWorker*>(worker);
    return RunDataFileRefresh(self.job_, self.cancel_) ? 1 : 0;
}
