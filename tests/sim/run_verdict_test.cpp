#include "sim/host/verdict.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A run that played whole games in its span and left everything as it found it.
RunReport WholeRun() {
    RunReport report;
    report.refreshed = true;
    report.gameTally.games = 3;
    report.closedInTime = true;
    return report;
}

// Ctrl-C can land while the game shows its end screen and the companion has not read it yet:
// the two tallies differ then by that one game, and the game may be on its end screen.
TEST(RunVerdictTest, AnInterruptedRunFailsForTheInterruptionAndWhatItLeftNotForItsShortSpan) {
    struct Case {
        const char* what;
        bool interrupted;
        RunEnd end;
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        {"whole run", false, {}, {}},
        {"tallies differ",
         false,
         {.talliesAgree = false},
         {"the dialog's tallies differ from the game's"}},
        {"interrupted on an end screen",
         true,
         {.talliesAgree = false},
         {"interrupted before the span was over"}},
        {"interrupted, a thread left",
         true,
         {.talliesAgree = false, .threadsLeft = true},
         {"interrupted before the span was over", "threads were left running"}},
    };
    for (const Case& c : cases) {
        RunReport report = WholeRun();
        if (c.interrupted) {
            report.interruption = SIGINT;
            report.gameTally.games = 0;
            report.closedInTime = false;
        }
        EXPECT_EQ(RunFailures(report, c.end), c.failures) << c.what;
    }
}

}  // namespace
