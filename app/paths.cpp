/*
 * Builds file paths from the program's own directory. GetModuleDir drops the trailing separator,
 * and MakeAbsolutePath joins a base and a file within the length limit.
 */
#include "app/paths.h"

#include <algorithm>
#include <optional>
#include <string>

#include "toolkit/program_directory.h"

ui::CString GetModuleDir() {
    std::optional<std::string> directory = GetProgramDirectory();
    if (!directory || directory->empty()) return {};
    // Removes the last character, the directory's trailing separator.
    directory->pop_back();
    return *directory;
}

ui::CString MakeAbsolutePath(ui::CString base, const char* path) {
    const std::string file = path ? path : "";
    // An absolute path ignores the base and is returned unchanged, or empty when it is too long.
    if (file.starts_with('/')) return file.size() <= kLongestPath ? ui::CString(file) : "";

    std::replace(base.begin(), base.end(), '\\', '/');
    base += '/';
    // Folds runs of '/': "C:\x\" becomes "C:/x/", then "C:/x//" after the appended '/', then
    // "C:/x/".
    base.erase(
        std::unique(base.begin(), base.end(), [](char a, char b) { return a == '/' && b == '/'; }),
        base.end());
    // The file part keeps its own separators; only the total length is checked.
    if (base.size() + file.size() > kLongestPath) return {};
    return base + file;
}
