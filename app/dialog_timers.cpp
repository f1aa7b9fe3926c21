/*
 * Maps the play-time choice to what auto-play's start does with the play-time timer.
 */
#include "app/dialog_timers.h"

#include <array>

#include "app/settings.h"

PlayTimeTimerAction PlayTimeTimerFor(int playTime) {
    constexpr win::UINT kHour = 3'600'000;
    // The table has kPlayTimeNeverStop entries, so only choices 0 through 5 index it.
    constexpr std::array<win::UINT, kPlayTimeNeverStop> kLimits{kHour,     2 * kHour,  4 * kHour,
                                                                8 * kHour, 16 * kHour, 24 * kHour};
    if (playTime == kPlayTimeNeverStop) return {PlayTimeTimerAction::Kill, 0};
    // Out-of-range choices leave the timer as it is instead of indexing past the table.
    if (playTime < 0 || playTime > kPlayTimeNeverStop) return {PlayTimeTimerAction::Leave, 0};
    // For example, choice 3 arms 8 hours, which is 28,800,000 milliseconds.
    return {PlayTimeTimerAction::Arm, kLimits[playTime]};
}
