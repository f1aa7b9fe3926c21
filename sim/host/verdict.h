// The run's verdict: every reason it failed, from the person's report and what was found after
// the companion closed.
#pragma once

#include <string>
#include <vector>

#include "sim/host/person.h"

// What was found after the companion closed.
struct RunEnd {
    int companionExitCode = 0;
    bool talliesAgree = true;
    bool figuresFlat = true;
    bool threadsLeft = false;
};

// The reasons in the order they are printed; none when the run passed.
std::vector<std::string> RunFailures(const RunReport& report, const RunEnd& end);
