// Data files are opened only when they are plain files. Anything else under their names is
// refused at once: a pipe would hold a reader until somebody writes it, and a writer until
// somebody reads it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct PlainFileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using PlainFile = std::unique_ptr<std::FILE, PlainFileClose>;

// As fopen's "rb", or "wb" when write is set; null for anything but a plain file.
PlainFile OpenPlainFile(const std::string& path, bool write);

// The whole of a plain file of at most maxBytes; false when it cannot be opened, is larger or
// reads short.
bool ReadPlainFile(const std::string& path, long long maxBytes, std::string& bytes);
