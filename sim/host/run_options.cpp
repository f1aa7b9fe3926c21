/*
 * Reads the host's command line into RunOptions and checks that the output folder takes files.
 * Each option consumes the next argument, so the loop steps in pairs. An unknown option, an empty
 * --out value or a missing value prints usage and gives nothing.
 */
#include "sim/host/run_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMinutesPerHour = 60;
constexpr double kShortestMinutes = 1;
constexpr double kLongestMinutes = 1000 * kMinutesPerHour;

// Only text parsed to its very end counts as a number: "12m" fails, because from_chars stops
// before the end.
std::optional<double> Number(const char* text) {
    double value = 0;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv) {
    RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (name == "--out" && value && *value) {
            options.folder = value;
        } else if ((name == "--minutes" || name == "--hours") && value) {
            const double perUnit = name == "--hours" ? kMinutesPerHour : 1;
            const std::optional<double> span = Number(value);
            // Written so that a value that is not a number fails it too.
            if (!span || !(*span * perUnit >= kShortestMinutes) ||
                !(*span * perUnit <= kLongestMinutes)) {
                std::fprintf(stderr,
                             "%s %s: the span must be from 1 minute (a whole game takes about "
                             "35 seconds) to 1000 hours\n",
                             name.c_str(), value);
                return std::nullopt;
            }
            // For example, --hours 1.5 gives 90 minutes, which is 5'400'000 ms; the 1000-hour top
            // is 3'600'000'000 ms.
            options.spanMs = static_cast<win::DWORD>(*span * perUnit * 60'000);
        } else {
            std::fprintf(stderr, "usage: %s [--minutes N | --hours N] [--out FOLDER]\n", argv[0]);
            return std::nullopt;
        }
        // Steps over the value just read; an option given twice keeps the later value.
        ++i;
    }
    return options;
}

bool WritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // The process id keeps probes from hosts running at once apart. O_EXCL makes open fail
        // rather than reuse a file already there, and such a file is then left alone.
        const std::string probe = (folder / (".write-test-" + std::to_string(getpid()))).string();
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (file >= 0) {
            close(file);
            unlink(probe.c_str());
            return true;
        }
        // The failing open's errno takes the place of the directory error, so the one line below
        // reports either failure.
        error.assign(errno, std::generic_category());
    }
    std::fprintf(stderr, "cannot write into %s: %s\n", folder.string().c_str(),
                 error.message().c_str());
    return false;
}
