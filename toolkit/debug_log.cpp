/*
 * Appends one formatted line per call to DebugLog.txt in the program's directory, opening and
 * closing the file each time.
 */
#include "toolkit/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "toolkit/program_directory.h"

void AppendDebugLog(const char* format, ...) {
    const std::optional<std::string> directory = GetProgramDirectory();
    if (!directory || directory->empty()) return;
    const std::string path = *directory + "DebugLog.txt";
    // Keyed by path: the program's path never changes, but a test may point it elsewhere.
    static std::set<std::string> started;
    // insert reports a path as new only once, so the old log is removed before the first line and
    // never again.
    if (started.insert(path).second) std::remove(path.c_str());

    std::vector<char> text(65536);
    va_list args;
    va_start(args, format);
    // Longer text is cut to fit the buffer, keeping its terminating zero.
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "a"),
                                                               &std::fclose);
    if (!file) return;
    std::fprintf(file.get(), "%s\n", text.data());
}
