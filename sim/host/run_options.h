// The host's command line: the folder for screenshots and the span of virtual time to play.
//   quorle_desktop [--minutes N | --hours N] [--out FOLDER]
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "win/win.h"

struct RunOptions {
    std::string folder = "out";
    win::DWORD spanMs = 10 * 60 * 1000;
};

// None, after a line on stderr saying why, when an argument is unknown or a span is not a
// number from 1 minute (the first game ends about 35 seconds in) to 1000 hours.
std::optional<RunOptions> ParseRunOptions(int argc, char** argv);

// Makes the folder when it is missing and tries a file in it; false, after a line on stderr
// saying why, when it cannot be written.
bool WritableFolder(const std::filesystem::path& folder);
