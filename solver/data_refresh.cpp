#include "solver/data_refresh.h"

#include <filesystem>

#include "solver/data_file_checks.h"
#include "solver/staged_file.h"

namespace {

// The first run starts from the shipped files and this version.
constexpr char kFirstVersion[] = "1.0";

struct DataDownload {
    const std::string& url;
    long long maxBytes;
    bool (*check)(const std::string& path);
};

// Downloads into the staged file and checks what came, all before the refresh's deadline.
bool Fetch(const DataDownload& download, const StagedFile& staged, const RefreshJob& job,
           DownloadClock::time_point deadline, const std::atomic<bool>& cancel) {
    return DownloadToFile(download.url, staged.path(), download.maxBytes, job.download, deadline,
                          cancel) &&
           download.check(staged.path()) && DownloadClock::now() < deadline;
}

bool Exists(const std::string& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // A file that cannot be looked at is not taken for a first run.
    return exists || error;
}

bool WriteFirstVersion(const std::string& path) {
    StagedFile version(path);
    return version.Write(kFirstVersion) && version.Commit();
}

}  // namespace

RefreshFiles RefreshFilesIn(const std::string& directory) {
    return {directory + "version.current.dat", directory + "version.new.dat",
            directory + "questions.txt", directory + "mps.txt"};
}

RefreshUrls RefreshUrlsAt(const std::string& serverUrl) {
    std::string base = serverUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return {base + "/appdata/quorle.version.dat", base + "/appdata/quorle.questions.txt",
            base + "/appdata/quorle.mps.txt"};
}

RefreshMessage ManualUpdateMessage(RefreshOutcome outcome) {
    if (outcome == RefreshOutcome::Updated) return {"Download Complete", "Success"};
    return {"Already up to date", "Status"};
}

RefreshOutcome UpdateDataFiles(const RefreshJob& job, const std::atomic<bool>& cancel) {
    const RefreshFiles& files = job.files;
    if (!Exists(files.currentVersion) && WriteFirstVersion(files.currentVersion)) {
        return RefreshOutcome::FirstRun;
    }
    const RefreshUrls urls = RefreshUrlsAt(job.serverUrl);
    const DownloadClock::time_point deadline = DownloadClock::now() + job.download.refreshDeadline;

    StagedFile version(files.newVersion);
    if (!Fetch({urls.version, kMaxVersionBytes, IsVersionFile}, version, job, deadline, cancel) ||
        !version.Commit()) {
        return RefreshOutcome::Failed;
    }
    if (VersionNumber(ReadVersionText(files.newVersion)) ==
        VersionNumber(ReadVersionText(files.currentVersion))) {
        std::error_code ignored;
        std::filesystem::remove(files.newVersion, ignored);
        return RefreshOutcome::UpToDate;
    }

    // Until both files are in place "version.new.dat" stays, so the next run tries again.
    StagedFile questions(files.questions);
    StagedFile pictures(files.pictures);
    if (!Fetch({urls.questions, kMaxQuestionFileBytes, IsQuestionFile}, questions, job, deadline,
               cancel) ||
        !Fetch({urls.pictures, kMaxPictureNameFileBytes, IsPictureNameFile}, pictures, job,
               deadline, cancel) ||
        !questions.Commit() || !pictures.Commit() ||
        !ReplaceFile(files.newVersion, files.currentVersion)) {
        return RefreshOutcome::Failed;
    }
    return RefreshOutcome::Updated;
}

bool RunDataFileRefresh(const RefreshJob& job, const std::atomic<bool>& cancel) {
    const RefreshOutcome outcome = UpdateDataFiles(job, cancel);
    // A cancelled job belongs to a dialog that is closing: it touches nothing more.
    if (cancel) return false;
    if (job.downloadsDone) job.downloadsDone(outcome);
    return job.loadQuestions && job.loadQuestions();
}
