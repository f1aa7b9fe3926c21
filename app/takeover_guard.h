// The user takes over from auto-play by holding the primary mouse button down, and the cursor
// still, for three seconds. Sampled once per auto-play tick.
#pragma once

#include "toolkit/geometry.h"
#include "win/win.h"

inline constexpr win::DWORD kTakeoverHold = 3000;
// A sample farther than this from the reference point starts the hold again.
inline constexpr float kTakeoverStillDistance = 15.0f;

extern Point g_takeoverCursor;
extern win::DWORD g_takeoverStartTick;

// True when the button has been held still long enough; the caller then stops auto-play unless
// the cursor is over the AutoPlay button.
bool TakeoverHeld(bool buttonDown, bool autoPlay, Point cursor, win::DWORD now);
// Forgets every sample: the next tick starts as the first of the process.
void ResetTakeoverGuard();
