#include "screen/game_screen.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "toolkit/color_search.h"

namespace {

// Restarts the stall clock whenever the strip changes or auto-play is off; stalled once the
// strip has stayed the same for longer than the limit. The first run of the clock in the
// process starts it as if the limit had already passed.
void UpdateStall(win::HWND window, Rect strip, win::DWORD limit, win::DWORD& start, bool& timed) {
    const win::DWORD now = win::GetTickCount();
    if (!timed) {
        timed = true;
        start = now - limit;
    }
    const win::DWORD hash = HashWindowRect(window, strip, false);
    if (hash != g_stallLastHash || !g_autoPlay) {
        start = now;
        g_stalled = false;
        g_stallLastHash = hash;
    }
    if (now - start > limit) g_stalled = true;
}

}  // namespace

void GameScreen::UpdateStallTimer() {
    const int x = m_anchorX;
    const int y = m_anchorY;
    if (g_screenState == kHiddenObjects) {
        UpdateStall(m_gameWindow, {x - 62, y + 162, x - 47, y + 464}, 12000, g_stallStartPicture,
                    g_stallPictureTimed);
    } else if (g_screenState == kSpotTheDifference) {
        UpdateStall(m_gameWindow, {x - 25, y + 13, x + 24, y + 66},
                    static_cast<win::DWORD>(g_playSpeed) * 9000, g_stallStartDifference,
                    g_stallDifferenceTimed);
    }
}
