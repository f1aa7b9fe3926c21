// Waiting while the calling thread's window messages keep being handled.
#pragma once

#include "win/win.h"

// Dispatches every message waiting for the calling thread. A quit message is left in the queue
// for the loop that owns it; the result is then false and nothing after it is dispatched.
bool PumpMessages();
// Waits the given milliseconds on the tick count, pumping messages every millisecond until a
// quit message turns up.
void WaitPumpingMessages(win::DWORD milliseconds);
