// The toolkit's program-wide state back at the values a fresh process starts with.
#pragma once

#include "toolkit/capture.h"
#include "toolkit/random.h"
#include "toolkit/text_recog.h"

inline void ResetToolkitState() {
    g_windowSnapshot = nullptr;
    KeepSnapshotPixels(nullptr);
    g_matchTolerance = 0;
    g_searchPen = g_matchPen = nullptr;
    g_randomCalls = 0;
    g_dumpCounter = 0;
    g_dumpedHashes.clear();
}
