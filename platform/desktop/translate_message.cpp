/*
 * Implements TranslateMessage over the desktop state: it maps a WM_KEYDOWN's key, together with
 * the thread's Ctrl and Shift state, to a character, and then posts a WM_CHAR copied from that
 * message.
 */
#include "desktop/input_state.h"
#include "desktop/message_queue.h"

namespace win {

// Keys that type a character post a WM_CHAR; everything else is left alone.
BOOL TranslateMessage(const MSG* message) {
    using namespace desktop::detail;
    // A null message or any other message fails before the lock is taken.
    if (!message || message->message != WM_KEYDOWN) return FALSE;
    auto lock = Lock();
    State& state = S();
    int key = static_cast<int>(message->wParam);
    bool control = DownForThread(state, VK_CONTROL);
    bool shift = DownForThread(state, VK_SHIFT);
    int character = 0;
    // 'A' gives 1 with Ctrl, 'A' with Shift and 'a' with neither; Ctrl takes precedence over
    // Shift. A digit gives nothing when Ctrl is held but stays a digit under Shift.
    if (key >= 'A' && key <= 'Z')
        character = control ? key - 'A' + 1 : (shift ? key : key - 'A' + 'a');
    else if (key >= '0' && key <= '9' && !control)
        character = key;
    else if (key == VK_SPACE || key == VK_RETURN || key == VK_BACK || key == VK_TAB ||
             key == VK_ESCAPE)
        character = key;
    if (character == 0) return FALSE;
    // The copy keeps the window, lParam and the other fields of the key message; only the kind and
    // the character change.
    MSG typed = *message;
    typed.message = WM_CHAR;
    typed.wParam = static_cast<WPARAM>(character);
    Post(state, typed);
    return TRUE;
}

}  // namespace win
