// All of the program's program-wide state, the application's and that of every library below it,
// back at the values a fresh process starts with.
#pragma once

#include "app/keep_in_front.h"
#include "app/main_dialog_setup.h"
#include "app/main_dialog_steps.h"
#include "app/takeover_guard.h"
#include "app/tallies.h"
#include "app/tandry_display.h"
#include "tests/support/solver_state.h"

inline void ResetAppState() {
    ResetSolverState();
    g_gamesPlayed = g_hiScore = g_tokens = 0;
    g_endOfGameLatch = g_tokensWonLatch = true;
    g_blinkPhase = false;
    g_blinkCount = 0;
    g_lastMarks = {};
    g_frontRetryPending = false;
    ResetTakeoverGuard();
    g_playHintStartTick = 0;
    g_trayIcon = {};
    g_browseIcon = g_playSoundIcon = nullptr;
}
