// A window of the simulated desktop and its class.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/handle_table.h"
#include "gdi/bitmap.h"
#include "win/user.h"

namespace desktop::detail {

struct WindowClass {
    std::string name;
    win::UINT style = 0;
    win::WNDPROC proc = nullptr;
    win::HINSTANCE instance = nullptr;
    win::HBRUSH background = nullptr;
    win::HCURSOR cursor = nullptr;
};

// What a standard control keeps besides its title; each control kind extends it.
struct ControlState {
    virtual ~ControlState() = default;
    win::HFONT font = nullptr;  // WM_SETFONT; null draws with the default GUI font
};

struct Window : Object {
    std::string className;
    std::string title;
    win::DWORD style = 0;
    win::DWORD exStyle = 0;
    win::HWND parent = nullptr;       // children only
    win::HWND owner = nullptr;        // top-level windows created with a parent
    std::vector<win::HWND> children;  // z-order, top first
    // The outer rectangle, frame included: screen coordinates for a top-level window, the
    // parent's client coordinates for a child.
    win::RECT rect{};
    Bitmap surface;  // the whole outer rectangle, 32 bits
    win::WNDPROC proc = nullptr;
    win::LONG_PTR userData = 0;
    win::LONG_PTR id = 0;
    win::HINSTANCE instance = nullptr;
    win::HBRUSH background = nullptr;
    win::HMENU menu = nullptr;  // the menu bar of a top-level window
    int openMenuTitle = -1;     // the bar's entry whose popup is down, shown pressed
    win::HCURSOR classCursor = nullptr;
    win::HICON icons[2] = {};  // ICON_SMALL, ICON_BIG
    std::shared_ptr<ControlState> control;
    std::thread::id thread;
    win::RECT update{};  // client coordinates; empty when valid
    bool updateErase = false;
    bool destroying = false;

    bool Child() const { return (style & win::WS_CHILD) != 0; }
    bool Visible() const { return (style & win::WS_VISIBLE) != 0; }
    bool Minimized() const { return (style & win::WS_MINIMIZE) != 0; }
    bool Enabled() const { return (style & win::WS_DISABLED) == 0; }
    bool Topmost() const { return (exStyle & win::WS_EX_TOPMOST) != 0; }
};

}  // namespace desktop::detail
