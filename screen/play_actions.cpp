/*
 * Plays a list of actions by clicking in the game window. The hint action goes to PlayHintAction,
 * and any other action from 0 to 19 clicks its button rectangle. Play stops when auto-play goes
 * off, when the game window leaves the foreground, or when an end-of-game action comes while
 * neither always-play-again nor a single hint play allows it. Between actions it waits while
 * pumping messages.
 */
#include "screen/game_screen.h"
#include "screen/hint_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "toolkit/message_wait.h"
#include "toolkit/mouse_input.h"

namespace {

constexpr win::DWORD kRestoreDelay = 20;
constexpr win::DWORD kHoverRest = 100;
constexpr int kWaitPerSpeedStep = 301;

bool IsEndOfGameAction(int action) {
    return action == 19 || action == 14;
}

}  // namespace

bool GameScreen::PlayActions(const ActionList& actions) {
    // Every path returns true. Nothing is played while the screen is not ready, the primary button
    // is down or the list is empty.
    if (!IsReady() || IsMouseButtonDown(kPrimaryButton) || actions.empty()) return true;
    for (size_t i = 0; i < actions.size() && g_autoPlay; ++i) {
        const int action = actions[i];
        if (!g_alwaysPlayAgain && IsEndOfGameAction(action) && !g_playHintOnce) break;
        if (!IsForeground()) break;
        if (action == kHintAction) {
            PlayHintAction();
        } else if (action >= 0 && action <= 19) {
            const Rect& r = m_buttonRects[action];
            // A rectangle is clicked only when both of its corners lie in the game window.
            if (PointInWindow(m_gameWindow, r.left, r.top) &&
                PointInWindow(m_gameWindow, r.right, r.bottom)) {
                ClickInRectOnce(m_gameWindow, r, kPrimaryButton, true, kRestoreDelay, 0);
            }
        }
        // There is no wait after the last action. At speed 2 each wait is 602 ms.
        if (i + 1 < actions.size()) {
            WaitPumpingMessages(static_cast<win::DWORD>(g_playSpeed * kWaitPerSpeedStep));
        }
    }
    return true;
}

void GameScreen::PlayHintAction() {
    // The lock is never held across the clicks: they pump messages, and a nested tick decides.
    const Point hint = [] {
        const auto lock = LockHints();
        return g_hintPoints[0];
    }();
    // Points (-1,-1) and (0,0) are never clicked, and the 3-pixel margin on every side must lie in
    // the window.
    const bool clickable = !(hint == Point{-1, -1}) && !(hint == Point{0, 0}) &&
                           PointInWindow(m_gameWindow, hint.x - 3, hint.y - 3) &&
                           PointInWindow(m_gameWindow, hint.x + 3, hint.y + 3);
    if (clickable) {
        if (g_screenState != kSpotTheDifference) {
            ClickInRectOnce(m_gameWindow, {hint.x - 3, hint.y - 3, hint.x + 3, hint.y + 3},
                            kPrimaryButton, true, kRestoreDelay, 0);
        } else {
            // The cursor rests beside the picture for a moment, then goes back to the user.
            win::POINT saved;
            win::GetCursorPos(&saved);
            ClickInRectOnce(m_gameWindow, {hint.x - 1, hint.y - 1, hint.x + 1, hint.y + 1},
                            kPrimaryButton, false, kRestoreDelay, 0);
            MoveMouseInWindow(m_gameWindow, {m_anchorX + 22, m_anchorY + 36}, false, kRestoreDelay);
            WaitPumpingMessages(kHoverRest);
            win::SetCursorPos(saved.x, saved.y);
        }
        g_lastClickPoint = hint;
    }
    // The point is recorded whether or not it was clicked.
    g_clickedPoints.push_back(hint);
    // DecideHints and the cursor steps run only on screens 11 and 9.
    if (g_screenState != kHiddenObjects && g_screenState != kSpotTheDifference) return;
    const auto decision = DecideHints();
    if (g_screenState == kHiddenObjects) {
        if (g_magnifierHintsActive) ++g_magnifierCursor;
        g_hintUsed = true;
    } else if (g_differencePoints.empty() || !g_differencesCycled) {
        ++g_differenceCursor;
        g_hintUsed = true;
    }
}
