// A new simulated desktop as a freshly started test process finds it: no resources served yet,
// and the runtime's random sequence at its first seed.
#pragma once

#include "desktop/desktop.h"
#include "win/win.h"

inline void StartFreshDesktop() {
    desktop::SetBitmapProvider(nullptr);
    desktop::SetIconProvider(nullptr);
    desktop::Reset();
    win::srand(1);
}
