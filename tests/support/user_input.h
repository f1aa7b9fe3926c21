// The user's hands on the simulated desktop: moves, clicks and keys at screen coordinates, sent
// through the desktop's input as a person's would be.
#pragma once

#include <string>

#include "win/win.h"

namespace user {

inline void MoveTo(int x, int y) {
    win::SetCursorPos(x, y);
}

inline void Button(bool down) {
    win::INPUT input{};
    input.type = win::INPUT_MOUSE;
    input.mi.dwFlags = down ? win::MOUSEEVENTF_LEFTDOWN : win::MOUSEEVENTF_LEFTUP;
    win::SendInput(1, &input, sizeof(input));
}

inline void Click(int x, int y) {
    MoveTo(x, y);
    Button(true);
    Button(false);
}

inline void Click(win::POINT point) {
    Click(point.x, point.y);
}

inline void Key(int virtualKey, bool down) {
    win::INPUT input{};
    input.type = win::INPUT_KEYBOARD;
    input.ki.wVk = static_cast<win::WORD>(virtualKey);
    input.ki.dwFlags = down ? 0 : win::KEYEVENTF_KEYUP;
    win::SendInput(1, &input, sizeof(input));
}

inline void Press(int virtualKey) {
    Key(virtualKey, true);
    Key(virtualKey, false);
}

// Letters, digits and spaces.
inline void Type(const std::string& text) {
    for (char c : text) {
        bool upper = c >= 'A' && c <= 'Z';
        int key = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
        if (upper) Key(win::VK_SHIFT, true);
        Press(key);
        if (upper) Key(win::VK_SHIFT, false);
    }
}

}  // namespace user
