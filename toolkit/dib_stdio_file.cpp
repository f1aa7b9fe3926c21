/*
 * Passes each DibFile operation to the matching C stdio call on stream_. With no stream, Read and
 * Write report 0, Seek and Flush fail, Eof is true, and Size, Error and GetC return -1. Close and
 * the destructor call fclose only when closeOnDestroy_ is set, so a stream passed in stays open
 * for whoever passed it.
 */
#include "toolkit/dib_stdio_file.h"

DibStdioFile::DibStdioFile(std::FILE* stream)
    : stream_(stream), closeOnDestroy_(stream == nullptr) {}

DibStdioFile::~DibStdioFile() {
    if (stream_ && closeOnDestroy_) std::fclose(stream_);
}

bool DibStdioFile::Close() {
    // Closing a stream that was passed in counts as success and leaves stream_ set.
    if (!stream_ || !closeOnDestroy_) return true;
    const int result = std::fclose(stream_);
    stream_ = nullptr;
    return result == 0;
}

std::size_t DibStdioFile::Read(void* buffer, std::size_t size, std::size_t count) {
    return stream_ ? std::fread(buffer, size, count, stream_) : 0;
}

std::size_t DibStdioFile::Write(const void* buffer, std::size_t size, std::size_t count) {
    return stream_ ? std::fwrite(buffer, size, count, stream_) : 0;
}

bool DibStdioFile::Seek(long offset, int origin) {
    return stream_ && std::fseek(stream_, offset, origin) == 0;
}

std::int32_t DibStdioFile::Tell() {
    // ftell's long is narrowed to 32 bits.
    return stream_ ? static_cast<std::int32_t>(std::ftell(stream_)) : 0;
}

std::int32_t DibStdioFile::Size() {
    // Seeks to the end and back again, so the current position is kept.
    if (!stream_) return -1;
    const long position = std::ftell(stream_);
    std::fseek(stream_, 0, SEEK_END);
    const long size = std::ftell(stream_);
    std::fseek(stream_, position, SEEK_SET);
    return static_cast<std::int32_t>(size);
}

bool DibStdioFile::Flush() {
    return stream_ && std::fflush(stream_) == 0;
}

bool DibStdioFile::Eof() {
    return !stream_ || std::feof(stream_) != 0;
}

std::int32_t DibStdioFile::Error() {
    return stream_ ? std::ferror(stream_) : -1;
}

bool DibStdioFile::PutC(win::BYTE byte) {
    // fputc answers with the byte as unsigned char, so compare it unsigned too.
    return stream_ && std::fputc(byte, stream_) == static_cast<int>(byte);
}

std::int32_t DibStdioFile::GetC() {
    return stream_ ? std::fgetc(stream_) : -1;
}
