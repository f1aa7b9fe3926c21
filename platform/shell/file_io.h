// Whole-file reads and replacements for the shell's files (ini files, sounds).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace shell {

// The program names files with either separator; the host takes '/'.
std::string HostPath(const std::string& path);

struct FileRead {
    enum Status { Read, Missing, Failed } status = Missing;  // Failed: unreadable or too large
    std::string bytes;
};
FileRead ReadWholeFile(const std::string& path, std::size_t limit);

// Writes the bytes to a temporary file in the same folder and renames it over the path, with
// the old file's permissions; through a symbolic link the file it names is replaced. False, with
// the old file untouched and no temporary file left, when any step fails.
bool ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace shell
