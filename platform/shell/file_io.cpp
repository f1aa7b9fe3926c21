#include "shell/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace shell {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that a failing close (the last chance to hear of a full disk) is seen.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name beside the path that nobody else uses; opened with the umask applied, as any new file.
int CreateTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + "." + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The file a path names once every symbolic link is followed, so that a link to the file stays a
// link; nothing for a chain of links that does not end.
std::optional<std::string> LinkedFile(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int kMaxLinks = 40;
    fs::path file = path;
    std::error_code error;
    for (int links = 0; fs::is_symlink(fs::symlink_status(file, error)); ++links) {
        const fs::path target = fs::read_symlink(file, error);
        if (error || links == kMaxLinks) return std::nullopt;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

// A replaced file keeps its permissions.
bool KeepMode(int fd, const std::string& path) {
    struct stat old {};
    return ::stat(path.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

std::string HostPath(const std::string& path) {
    std::string host = path;
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

FileRead ReadWholeFile(const std::string& path, std::size_t limit) {
    // Not blocking: a pipe with nobody writing to it must not hold the caller. It is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return {errno == ENOENT ? FileRead::Missing : FileRead::Failed, {}};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > limit)
        return {FileRead::Failed, {}};
    FileRead result{FileRead::Read, {}};
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        ssize_t n = ::read(file.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {FileRead::Failed, {}};
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    result.bytes.resize(done);
    return result;
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::optional<std::string> target = LinkedFile(path);
    if (!target) return false;
    std::string temporary;
    FileDescriptor file(CreateTemporary(*target, temporary));
    if (file.get() < 0) return false;
    bool written =
        KeepMode(file.get(), *target) && WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (file.Close() && written && ::rename(temporary.c_str(), target->c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace shell
