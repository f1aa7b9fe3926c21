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

struct DownloadOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // A transfer slower than this for lowSpeedTime is given up.
    long lowSpeedBytesPerSecond = 16;
    std::chrono::seconds lowSpeedTime{20};
    // Certificates to trust instead of the system's; empty for the system's.
    std::string caFile;
};

// Fetches url into path (created or replaced). True only for a complete 2xx body of at most
// maxBytes; otherwise false and path is removed. Gives up soon after cancel is set. Only https
// is spoken, also after a redirect, unless url itself is plain http.
bool DownloadToFile(const std::string& url, const std::string& path, long long maxBytes,
                    const DownloadOptions& options, const std::atomic<bool>& cancel);
