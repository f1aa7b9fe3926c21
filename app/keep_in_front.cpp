/*
 * Decides each keep-in-front tick from whether the game is in front and whether the mouse button
 * is held, with a grace wait shared through one global flag.
 */
#include "app/keep_in_front.h"

#include "app/dialog_timers.h"

bool g_frontRetryPending = false;

// A game found behind first arms the 3000 ms grace wait; if it is still behind at the next tick,
// it is brought to the front.
KeepInFrontStep NextKeepInFrontStep(bool gameInFront, bool buttonDown) {
    if (gameInFront || buttonDown) return {false, kKeepInFrontInterval};
    if (g_frontRetryPending) {
        g_frontRetryPending = false;
        return {true, kKeepInFrontInterval};
    }
    g_frontRetryPending = true;
    return {false, kFrontRetryDelay};
}
