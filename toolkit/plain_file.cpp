#include "toolkit/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PlainFile OpenPlainFile(const std::string& path, bool write) {
    // Not waiting to open is what lets a pipe be told apart before anything is read or written.
    const int access = write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* file = nullptr;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flags >= 0 &&
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
        file = ::fdopen(fd, write ? "wb" : "rb");
    }
    if (!file) ::close(fd);
    return PlainFile(file);
}

bool ReadPlainFile(const std::string& path, long long maxBytes, std::string& bytes) {
    const PlainFile file = OpenPlainFile(path, false);
    struct stat info {};
    if (!file || ::fstat(::fileno(file.get()), &info) != 0 || info.st_size > maxBytes) {
        return false;
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = std::fread(bytes.data() + done, 1, bytes.size() - done, file.get());
        if (got == 0) return false;
        done += got;
    }
    return true;
}
