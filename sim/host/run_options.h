// The host's command line: the folder for screenshots and the span of virtual time to play.
//   quorle_desktop [--minutes N | --hours N] [--out FOLDER]
#pragma once

#include <optional>
#include <string>

#include "win/win.h"

struct RunOptions {
    std::string folder = "out";
    win::DWORD spanMs = 10 * 60 * 1000;
};

// None, after a message on stderr, when an argument is unknown or a span is not a positive
// number of at most 1000 hours.
std::optional<RunOptions> ParseRunOptions(int argc, char** argv);
