// The time since auto-play was last switched on, measured on the tick count so that a change of
// the wall clock cannot move it.
#pragma once

#include <cstdint>

#include "ui/cstring.h"
#include "win/win.h"

class ElapsedClock {
  public:
    void Start(win::DWORD now);
    // Milliseconds since Start. Read at least once every 49 days (the clock's timer reads it
    // every second), it keeps counting across the wrap of the 32-bit tick count.
    std::uint64_t Elapsed(win::DWORD now);

  private:
    win::DWORD m_lastTick = 0;
    std::uint64_t m_elapsed = 0;
};

// "HH:MM:SS" of whole seconds, starting again at 00:00:00 after every 24 hours.
ui::CString FormatElapsed(std::uint64_t milliseconds);
