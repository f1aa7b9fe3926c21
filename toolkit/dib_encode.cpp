// Writing a DibImage to a file.
#include <cstdio>
#include <memory>
#include <string>

#include "toolkit/dib_image.h"
#include "toolkit/dib_image_bmp.h"
#include "toolkit/dib_stdio_file.h"

namespace {

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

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
    // The new file is written beside the old one and replaces it only once complete.
    const std::string partial = std::string(path) + ".tmp";
    Stream stream(std::fopen(partial.c_str(), "wb"));
    if (!stream) return false;
    const bool written = EncodeFile(stream.get(), type);
    const bool closed = std::fclose(stream.release()) == 0;
    if (written && !closed) lastError_ = "Encode: write failed";
    if (!written || !closed || std::rename(partial.c_str(), path) != 0) {
        std::remove(partial.c_str());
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
