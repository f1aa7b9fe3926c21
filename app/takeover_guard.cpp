/*
 * Times how long the button has been held still during auto-play, keeping the reference cursor and
 * start tick in globals across calls.
 */
#include "app/takeover_guard.h"

Point g_takeoverCursor;
win::DWORD g_takeoverStartTick = 0;

namespace {

// The start tick counts only from the first auto-play tick of the process on.
bool g_takeoverSampled = false;

}  // namespace

bool TakeoverHeld(bool buttonDown, bool autoPlay, Point cursor, win::DWORD now) {
    // The first call seeds the start tick, so the full hold is needed even if the button is
    // already down.
    if (!g_takeoverSampled) {
        g_takeoverSampled = true;
        g_takeoverStartTick = now;
    }
    if (!buttonDown || !autoPlay) {
        g_takeoverStartTick = now;
        return false;
    }
    // A move beyond 15 pixels makes this sample the new reference and restarts the clock; smaller
    // drift does not.
    if (PointDistance(cursor.x, cursor.y, g_takeoverCursor.x, g_takeoverCursor.y) >
        kTakeoverStillDistance) {
        g_takeoverCursor = cursor;
        g_takeoverStartTick = now;
    }
    // The unsigned subtraction stays right across the tick counter's wrap.
    return now - g_takeoverStartTick >= kTakeoverHold;
}

void ResetTakeoverGuard() {
    g_takeoverCursor = {};
    g_takeoverStartTick = 0;
    g_takeoverSampled = false;
}
