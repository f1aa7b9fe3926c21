// What the screen analysis leaves behind, back at its start values. For the tests of the analysis
// and the fuzz target that drives it.
#pragma once

#include "screen/last_flags.h"
#include "screen/main_type.h"
#include "screen/panel_pictures.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "solver/question_file.h"

inline void ResetAnalysisState() {
    g_flagString.clear();
    g_currentPicture.clear();
    g_pictureOrigin = {};
    g_screenKeys.clear();
    g_textLineRects.clear();
    g_mainTypeList.clear();
    g_viewRect = {};
    g_viewBitmap.reset();
    g_magnifierBitmap.reset();
    g_magnifierOn = false;
    for (BitmapHandle& slot : g_hintBitmaps)
        slot.reset();
    g_questionList.clear();
}
