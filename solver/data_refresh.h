// Bringing the knowledge files "questions.txt" and "mps.txt" up to date from the server, once
// per run: a job of paths, an address, a cancel flag and two callbacks, so that it needs no
// dialog and can run on any thread.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "solver/download.h"

// The server of the knowledge files. Its address can be changed with the setting "ServerUrl:"
// in the section "UPDATE" of "Wenmark.ini"; the default names no real host until there is one.
inline constexpr char kDefaultServerUrl[] = "https://data.quorle-tandry.invalid";
inline constexpr char kServerUrlSection[] = "UPDATE";
inline constexpr char kServerUrlKey[] = "ServerUrl:";

// The local files, all in the program's directory.
struct RefreshFiles {
    std::string currentVersion;  // "version.current.dat"
    std::string newVersion;      // "version.new.dat"
    std::string questions;       // "questions.txt"
    std::string pictures;        // "mps.txt"
};
// The files in directory, which ends with its separator (as GetProgramDirectory gives it).
RefreshFiles RefreshFilesIn(const std::string& directory);

struct RefreshUrls {
    std::string version;
    std::string questions;
    std::string pictures;
};
RefreshUrls RefreshUrlsAt(const std::string& serverUrl);

enum class RefreshOutcome {
    FirstRun,  // "version.current.dat" was created; the server was not asked
    UpToDate,  // the server's version is the local one
    Updated,   // both knowledge files and the version were replaced
    Failed,    // the local version stays: the server, a file, the folder or the deadline failed,
               // or the job was cancelled
};

// The message box of a refresh the user asked for.
struct RefreshMessage {
    const char* text;
    const char* caption;
};
RefreshMessage ManualUpdateMessage(RefreshOutcome outcome);

struct RefreshJob {
    RefreshFiles files;
    std::string serverUrl = kDefaultServerUrl;
    // The time limits, the deadline of the whole job among them.
    DownloadOptions download;
    // Called on the job's thread once the downloads are over, before the questions are
    // loaded: the buttons may be used again. From a worker it must post, not call, into the
    // dialog.
    std::function<void(RefreshOutcome)> downloadsDone;
    // Called next, on the job's thread: loads the question files; true when "questions.txt"
    // gave records.
    std::function<bool()> loadQuestions;
};

// Checks the server's version and replaces both knowledge files and the local version when it
// differs. Every file is downloaded beside its target and checked first; the local files are
// replaced only when all of them are good and came before the deadline, the version last.
RefreshOutcome UpdateDataFiles(const RefreshJob& job, const std::atomic<bool>& cancel);

// The whole job on the calling thread: UpdateDataFiles, then downloadsDone and loadQuestions.
// A cancelled job calls neither. Returns what loadQuestions returned.
bool RunDataFileRefresh(const RefreshJob& job, const std::atomic<bool>& cancel);
