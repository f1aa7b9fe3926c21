#include "sim/host/verdict.h"

std::vector<std::string> RunFailures(const RunReport& report, const RunEnd& end) {
    std::vector<std::string> failures;
    if (report.interruption != 0) {
        failures.emplace_back("interrupted before the span was over");
    } else {
        if (!report.refreshed) failures.emplace_back("the knowledge files were not refreshed");
        if (report.gameTally.games == 0) failures.emplace_back("no whole game was played");
        if (!report.closedInTime)
            failures.emplace_back("the last game was still on its end screen long past the span");
        // Only a run that was not interrupted: Ctrl-C can close the companion after the game
        // showed its end screen and before the companion read it, while the counts differ.
        if (!end.talliesAgree) failures.emplace_back("the dialog's tallies differ from the game's");
    }
    if (end.companionExitCode != 0)
        failures.emplace_back("the companion exited with " + std::to_string(end.companionExitCode));
    if (!end.figuresFlat) failures.emplace_back("the handles or the memory grew from game to game");
    if (end.threadsLeft) failures.emplace_back("threads were left running");
    if (!report.photographsWritten) failures.emplace_back("a screenshot could not be written");
    return failures;
}
