// Files opened without waiting: a pipe under a file's name would hold a reader until somebody
// writes it, and a writer until somebody reads it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileClose>;

// As fopen in mode, the file opened with open's flags (and created 0666 when they say so) but
// never waiting to be opened: a pipe that nobody reads fails at once to be written.
OpenFile OpenWithoutWaiting(const std::string& path, int flags, const char* mode);

// As fopen's "rb", or "wb" when write is set; null at once for anything but a plain file.
OpenFile OpenPlainFile(const std::string& path, bool write);

// The whole of a plain file of at most maxBytes; false when it cannot be opened, is larger or
// reads short.
bool ReadPlainFile(const std::string& path, long long maxBytes, std::string& bytes);
