// The program-wide state of the screen reader and the solver, and of the toolkit below them, back
// at the values a fresh process starts with.
#pragma once

#include "screen/flag_string.h"
#include "screen/hint_state.h"
#include "screen/picture_state.h"
#include "screen/program_state.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"
#include "tests/support/analysis_state.h"
#include "tests/support/reader_state.h"
#include "tests/support/toolkit_state.h"

inline void ResetSolverState() {
    ResetToolkitState();
    ResetReaderState();
    ResetAnalysisState();
    g_blankFlagString.clear();
    g_hintGeneration = 0;
    PublishPictureView();
    PublishQuestions();

    g_alwaysHint = true;
    g_minimizeToTray = false;
    g_alwaysOnTop = true;
    g_playTime = 6;
    g_playSoundOnStart = false;
    g_soundFile = "Wenmark.wav";
    g_settingsChanged = false;

    g_thinking = false;
    g_foundPoints.clear();
    g_knownDifferencesUnusable = false;
    g_lastMarkerPoint = {0, 0};
    g_differencesPicture.clear();
    g_solverFlags.clear();
    g_solverScreenKeys.clear();
    g_solverMainTypes.clear();
    g_lastSolvedPicture.clear();
    g_lastSolvedFlags.clear();
    g_lastSolvedScreenKeys.clear();
    g_lastSolvedMainTypes.clear();
    g_lastSolvedQuestions = 0;
}
