// The process's figures that a long run must keep flat: the desktop's live handles, the memory
// in use and the threads running.
#pragma once

#include "desktop/desktop.h"

struct Figures {
    desktop::LiveCounts handles;
    long residentKiB = 0;
};

Figures CurrentFigures();
int HandleTotal(const desktop::LiveCounts& counts);
// The process's threads, this one included.
int RunningThreads();
