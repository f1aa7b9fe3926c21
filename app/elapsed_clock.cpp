/*
 * Accumulates tick-count differences into a 64-bit total and formats it as a time of day.
 */
#include "app/elapsed_clock.h"

void ElapsedClock::Start(win::DWORD now) {
    m_lastTick = now;
    m_elapsed = 0;
}

std::uint64_t ElapsedClock::Elapsed(win::DWORD now) {
    // Unsigned 32-bit subtraction wraps, so a tick count that passes zero still gives the small
    // delta: last 4294967000 and now 200 give 496.
    m_elapsed += static_cast<win::DWORD>(now - m_lastTick);
    m_lastTick = now;
    return m_elapsed;
}

ui::CString FormatElapsed(std::uint64_t milliseconds) {
    constexpr std::uint64_t kSecondsPerDay = 24 * 60 * 60;
    // For example, 90,061,000 ms is 90061 s, which mod 86400 leaves 3661 s and shows as
    // "01:01:01".
    const unsigned seconds = static_cast<unsigned>(milliseconds / 1000 % kSecondsPerDay);
    ui::CString text;
    text.Format("%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
