// The solver's program-wide state back at its start values, with the screen inputs it reads.
#pragma once

#include "screen/hint_state.h"
#include "screen/main_type.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"

inline void ResetSolverState() {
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
    g_settingsChanged = false;

    ClearHintPoints();
    g_magnifierCursor = g_differenceCursor = 0;
    g_magnifierHintsActive = g_differencesCycled = false;
    g_differenceFirst = -1;

    g_screenState = 0;
    g_screenKeys.clear();
    g_currentPicture.clear();
    g_pictureOrigin = {};
    g_pictureRect = {-1, -1, -1, -1};
    PublishPictureView();
    g_mainTypeList.clear();
    g_markerPoints.clear();
    g_markerPointsB.clear();
    g_differencePoints.clear();
    g_questionList.clear();
    PublishQuestions();
}
