// Writing a DibImage to a file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "toolkit/dib_image.h"
#include "toolkit/dib_image_bmp.h"
#include "toolkit/dib_stdio_file.h"
#include "toolkit/file_open.h"

namespace {

namespace fs = std::filesystem;

// As many links as the platform follows before it gives up on a path.
constexpr int kMaxLinks = 40;
// Temporary names tried beside the file before giving up.
constexpr int kMaxTemporaryNames = 100;

// The file a path names once every symbolic link is followed; nothing for a chain of links that
// does not end.
std::optional<fs::path> FollowLinks(fs::path path) {
    std::error_code error;
    for (int links = 0; fs::is_symlink(fs::symlink_status(path, error)); ++links) {
        fs::path target = fs::read_symlink(path, error);
        if (error || links == kMaxLinks) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// A new file of a name nobody uses beside `file`; its name goes to `name`.
OpenFile CreateTemporaryBeside(const fs::path& file, fs::path& name) {
    for (int n = 0; n < kMaxTemporaryNames; ++n) {
        name = file;
        name += ".";
        name += std::to_string(n);
        name += ".tmp";
        // "x": never a file that exists, so nobody's file is overwritten.
        if (std::FILE* stream = std::fopen(name.c_str(), "wbx")) return OpenFile(stream);
        if (errno != EEXIST) break;
    }
    return nullptr;
}

}  // namespace

bool DibImage::KnownEncoding(win::DWORD type) {
    if (type == kImageTypeBmp) return true;
    lastError_ = "Encode: Unknown format";
    return false;
}

bool DibImage::HasImage() {
    if (dib_) return true;
    lastError_ = "null image!!!";
    return false;
}

bool DibImage::Save(const char* path, win::DWORD type) {
    // Everything that can be checked is checked before a file is touched.
    if (!path || !KnownEncoding(type) || !HasImage()) return false;
    // Through a link the file it names is written, and the link stays.
    const std::optional<fs::path> file = FollowLinks(path);
    if (!file) {
        lastError_ = "Save: too many symbolic links";
        return false;
    }
    // A file that replaces another is on the disk before it does, so a crash leaves one of the two.
    auto writeAndClose = [&](OpenFile stream, bool durable) {
        if (!EncodeFile(stream.get(), type)) return false;
        const bool stored =
            !durable || (std::fflush(stream.get()) == 0 && ::fsync(::fileno(stream.get())) == 0);
        const bool closed = std::fclose(stream.release()) == 0;
        if (!stored || !closed) lastError_ = "Encode: write failed";
        return stored && closed;
    };
    std::error_code error;
    const fs::file_status status = fs::status(*file, error);
    const bool exists = fs::exists(status);
    // A device or pipe cannot be replaced by a file: it is written to as it is.
    if (exists && !fs::is_regular_file(status)) {
        // A pipe that nobody reads fails at once instead of waiting for a reader.
        OpenFile stream = OpenWithoutWaiting(*file, O_WRONLY | O_TRUNC, "wb");
        if (!stream) {
            lastError_ = "Save: can't open the file";
            return false;
        }
        return writeAndClose(std::move(stream), false);
    }
    // A file is written beside the old one and replaces it only once complete.
    fs::path partial;
    OpenFile stream = CreateTemporaryBeside(*file, partial);
    if (!stream) {
        lastError_ = "Save: can't create a temporary file";
        return false;
    }
    if (exists) fs::permissions(partial, status.permissions(), error);
    if (!writeAndClose(std::move(stream), true)) {
        fs::remove(partial, error);
        return false;
    }
    if (std::rename(partial.c_str(), file->c_str()) != 0) {
        lastError_ = "Save: can't replace the file";
        fs::remove(partial, error);
        return false;
    }
    return true;
}

bool DibImage::EncodeFile(std::FILE* stream, win::DWORD type) {
    DibStdioFile file(stream);
    return Encode(&file, type);
}

bool DibImage::Encode(DibFile* file, win::DWORD type) {
    if (!KnownEncoding(type)) return false;
    DibImageBmp ghost;
    ghost.CopyInfo(this);
    if (ghost.Encode(file)) return true;
    lastError_ = ghost.GetLastError();
    return false;
}

bool DibImage::CheckEncode(DibFile* file) {
    if (!file) {
        lastError_ = "null file handler";
        return true;
    }
    return !HasImage();
}
