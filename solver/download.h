// Fetching one URL into a file over HTTPS, with libcurl.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

// Once per process, on the main thread before any thread starts; released when it goes.
class DownloadLibrary {
  public:
    DownloadLibrary();
    ~DownloadLibrary();
    DownloadLibrary(const DownloadLibrary&) = delete;
    DownloadLibrary& operator=(const DownloadLibrary&) = delete;

    bool Ready() const { return ready_; }

  private:
    bool ready_;
};

using DownloadClock = std::chrono::steady_clock;

// Every time limit of the knowledge-file refresh is here.
struct DownloadOptions {
    // The whole refresh, its connects, downloads and checks together, ends this long after it
    // began: the main buttons wait for it.
    std::chrono::milliseconds refreshDeadline{30'000};
    std::chrono::milliseconds connectTimeout{10'000};
    // A transfer slower than this for lowSpeedTime is given up.
    long lowSpeedBytesPerSecond = 16;
    std::chrono::seconds lowSpeedTime{20};
    // Certificates to trust instead of the system's; empty for the system's.
    std::string caFile;
};

// Fetches url into path (created or replaced). True only for a complete "200 OK" body, decoded
// when the server sent it in gzip or deflate (and then only when its coded stream ended), of at
// most maxBytes, that arrived before deadline; otherwise false and path is removed. Gives up soon
// after cancel is set. Only https is spoken, also after a redirect, unless url itself is plain
// http.
bool DownloadToFile(const std::string& url, const std::string& path, long long maxBytes,
                    const DownloadOptions& options, DownloadClock::time_point deadline,
                    const std::atomic<bool>& cancel);
