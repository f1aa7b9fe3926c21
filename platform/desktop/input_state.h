// Physical keys and buttons, and delivery of input messages. The caller holds Mutex().
#pragma once

#include "desktop/state.h"

namespace desktop::detail {

// Held by SendInput or by the user's own hands.
bool PhysicallyDown(const State& state, int virtualKey);
// As the calling thread last saw it in its keyboard messages, or held by the user.
bool DownForThread(State& state, int virtualKey);
// Moves the cursor (clamped to the screen) and tells the window under it.
void MoveCursor(State& state, int x, int y);
// Posts a mouse message for a logical button change or a move to the capture holder or the
// enabled window under the cursor (client area only).
void PostMouse(State& state, win::UINT message);
void PostKey(State& state, int virtualKey, bool down);

}  // namespace desktop::detail
