// The main dialog's window timers: every id, its interval, and the play-time limit's choice.
#pragma once

#include "win/win.h"

enum DialogTimer : win::UINT_PTR {
    kTrayTimer = 103,          // hide to the tray, once
    kMonitorTimer = 104,       // the monitor tick
    kAutoPlayTimer = 105,      // the auto-play tick
    kPlayTimeTimer = 106,      // the play-time limit
    kClockTimer = 107,         // the elapsed auto-play time
    kClockStartTimer = 108,    // lets the clock show, once
    kKeepInFrontTimer = 109,   // keeps the game window in front
    kDeferredHintTimer = 110,  // shows a hint once the solver is done
    kDeferredPlayTimer = 112,  // plays a hint once the solver is done
};

inline constexpr win::UINT kTrayDelay = 100;
inline constexpr win::UINT kMonitorInterval = 500;
inline constexpr win::UINT kFirstAutoPlayInterval = 500;
// The auto-play tick and the waits between clicks are this times the play speed.
inline constexpr win::UINT kPlaySpeedUnit = 301;
inline constexpr win::UINT kClockInterval = 1000;
inline constexpr win::UINT kClockStartDelay = 60'000;
inline constexpr win::UINT kKeepInFrontInterval = 500;
inline constexpr win::UINT kFrontRetryDelay = 3000;
inline constexpr win::UINT kSolverPollInterval = 20;

// What auto-play's start does to the play-time timer for a play-time choice.
struct PlayTimeTimerAction {
    enum Kind { Arm, Kill, Leave } kind;
    win::UINT interval;  // for Arm
};
// 0-5 arm 1, 2, 4, 8, 16 or 24 hours; 6 ("Never Stop") kills; any other value leaves it.
PlayTimeTimerAction PlayTimeTimerFor(int playTime);
