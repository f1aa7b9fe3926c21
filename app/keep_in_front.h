// Keeping the game window in front during auto-play: a window that lost the foreground gets one
// grace period to come back by itself, unless the user holds the mouse button.
#pragma once

#include "win/win.h"

// The last tick found the game behind; not reset when auto-play stops.
extern bool g_frontRetryPending;

struct KeepInFrontStep {
    bool bringToFront;
    win::UINT nextInterval;
};
KeepInFrontStep NextKeepInFrontStep(bool gameInFront, bool buttonDown);
