/*
 * Opens files through open with O_NONBLOCK so that a pipe or device cannot stall the open. It then
 * clears the flag and wraps the descriptor in a stdio stream. OpenPlainFile adds an fstat check
 * that refuses anything but a regular file, and ReadPlainFile reads such a file whole.
 */
#include "toolkit/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsPlainFile(std::FILE* file) {
    struct stat info {};
    return ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

OpenFile OpenWithoutWaiting(const std::string& path, int flags, const char* mode) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // Once open, reads and writes wait as they do on any file.
    const int status = ::fcntl(fd, F_GETFL);
    std::FILE* file = status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0
                          ? nullptr
                          : ::fdopen(fd, mode);
    // Until fdopen succeeds the descriptor must be closed here; after that, fclose on the stream
    // closes it.
    if (!file) ::close(fd);
    return OpenFile(file);
}

OpenFile OpenPlainFile(const std::string& path, bool write) {
    OpenFile file = write ? OpenWithoutWaiting(path, O_WRONLY | O_CREAT | O_TRUNC, "wb")
                          : OpenWithoutWaiting(path, O_RDONLY, "rb");
    return file && IsPlainFile(file.get()) ? std::move(file) : nullptr;
}

bool ReadPlainFile(const std::string& path, long long maxBytes, std::string& bytes) {
    const OpenFile file = OpenPlainFile(path, false);
    struct stat info {};
    // The size comes from the open descriptor, so the file checked is the file that is read.
    if (!file || ::fstat(::fileno(file.get()), &info) != 0 || info.st_size > maxBytes) {
        return false;
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = std::fread(bytes.data() + done, 1, bytes.size() - done, file.get());
        // Zero means the end or an error came before the size fstat gave, as when the file shrank.
        if (got == 0) return false;
        done += got;
    }
    return true;
}
