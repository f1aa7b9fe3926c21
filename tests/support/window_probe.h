// What a person sees of a window and its controls: found by id, read through the platform.
#pragma once

#include <string>
#include <vector>

#include "win/win.h"

namespace probe {

inline win::HWND Control(win::HWND dialog, int id) {
    return win::GetDlgItem(dialog, id);
}

inline std::string Text(win::HWND window) {
    std::vector<char> buffer(static_cast<std::size_t>(win::GetWindowTextLengthA(window)) + 1);
    int length = win::GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

inline win::RECT ScreenRect(win::HWND window) {
    win::RECT rect{};
    win::GetWindowRect(window, &rect);
    return rect;
}

inline win::POINT Centre(win::HWND window) {
    win::RECT r = ScreenRect(window);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The middle of a title of the window's menu bar, or of an item of a popup menu that shows.
inline win::POINT MenuItemCentre(win::HWND window, win::HMENU menu, int position) {
    win::RECT r{};
    win::GetMenuItemRect(window, menu, static_cast<win::UINT>(position), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline bool Enabled(win::HWND window) {
    return win::IsWindowEnabled(window) != win::FALSE;
}

inline bool Visible(win::HWND window) {
    return win::IsWindowVisible(window) != win::FALSE;
}

// Whether the window stays above every window that is not topmost.
inline bool Topmost(win::HWND window) {
    return (win::GetWindowLongA(window, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
}

inline bool Checked(win::HWND box) {
    return win::SendMessageA(box, win::BM_GETCHECK, 0, 0) == win::BST_CHECKED;
}

inline int Selection(win::HWND list) {
    return static_cast<int>(win::SendMessageA(list, win::CB_GETCURSEL, 0, 0));
}

inline int SliderPosition(win::HWND slider) {
    return static_cast<int>(win::SendMessageA(slider, win::TBM_GETPOS, 0, 0));
}

}  // namespace probe
