// The screen reader's program-wide state back at its start values, as a reader that has seen
// nothing yet finds it, on a fresh desktop that serves the game's bitmaps; for the tests and the
// benchmarks of the reader. (support/solver_state.h puts back all of a fresh process's state.)
#pragma once

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/game_screen.h"
#include "screen/hint_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "screen/window_search.h"
#include "toolkit/capture.h"

inline void ResetReaderState() {
    g_windowSnapshot = nullptr;
    g_matchTolerance = 0;
    g_lastGameWindow = nullptr;
    g_mainWnd = nullptr;
    g_screenState = 0;
    g_anchorFound = false;
    g_anchorMatch = {};
    g_searchAreaIndex = 0;
    g_previousGameWindow = nullptr;
    g_gameWindowFoundTime = 0;
    g_gameWindowSeen = false;
    g_browserSetupPending = false;
    g_resizeNeeded = false;
    g_edgeMarkPoint = {};
    g_gameWindowRect = {};
    g_previousWindowRect = {};
    g_anchorInLeftThird = false;
    g_stalled = false;
    g_stallStartPicture = g_stallStartDifference = g_stallLastHash = 0;
    g_stallPictureTimed = g_stallDifferenceTimed = false;
    g_foundPictureName = "unknown";
    g_lastPictureLookup = "unknown";
    g_pictureRect = {-1, -1, -1, -1};
    g_markerPoints.clear();
    g_markerPointsB.clear();
    g_differencePoints.clear();
    g_clickedPoints.clear();
    g_lastClickPoint = {-1, -1};
    ClearHintPoints();
    g_magnifierCursor = g_differenceCursor = 0;
    g_magnifierHintsActive = g_differencesCycled = false;
    g_differenceFirst = -1;
    g_playSpeed = 2;
    g_autoPlay = false;
    g_alwaysPlayAgain = true;
    g_playHintOnce = false;
}

// A new desktop with the game's bitmaps and the pens that the program makes at start-up.
inline void StartReaderDesktop() {
    desktop::Reset();
    resources::Install();
    ResetReaderState();
    CreateOutlinePens();
}

// Call once every reader and window of the desktop is gone.
inline void EndReaderDesktop() {
    ResetReaderState();
    g_searchPen = g_matchPen = nullptr;
    desktop::Reset();
}

// One sweep of the six search areas finds an anchor anywhere in the window.
inline bool LocateWithinSweep(GameScreen& screen) {
    for (int tick = 0; tick < 6; ++tick) {
        if (screen.LocateGame()) return true;
    }
    return false;
}
