// A fresh default desktop per test, a recording window class and small drawing helpers.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "desktop/desktop.h"
#include "win/win.h"

// One call to Record, in the order received.
struct Delivered {
    win::HWND window;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
};

class PlatformTest : public ::testing::Test {
  public:
    // Each test starts on a freshly reset desktop with an empty log, because the log is static and
    // outlives single tests.
    void SetUp() override {
        desktop::Reset();
        delivered().clear();
    }

    // A function-local static, so the static Record can reach it; it is shared by every test and
    // cleared only in SetUp.
    static std::vector<Delivered>& delivered() {
        static std::vector<Delivered> log;
        return log;
    }

    // Messages to one window, kept in delivery order.
    static std::vector<win::UINT> MessagesTo(win::HWND window) {
        std::vector<win::UINT> found;
        for (const Delivered& d : delivered())
            if (d.window == window) found.push_back(d.message);
        return found;
    }

    // Logs the message, then leaves its handling to DefWindowProcA, so default behaviour such as
    // validating on WM_PAINT still takes place.
    static win::LRESULT Record(win::HWND window, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
        delivered().push_back({window, message, wParam, lParam});
        return win::DefWindowProcA(window, message, wParam, lParam);
    }

    static win::HWND MakeWindow(win::DWORD style, int x, int y, int width, int height,
                                win::HWND parent = nullptr, win::DWORD exStyle = 0,
                                const char* className = "PlatformTest", const char* title = "") {
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = &Record;
        windowClass.lpszClassName = className;
        win::RegisterClassA(&windowClass);  // already registered after the first call
        return win::CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                                    nullptr, nullptr, nullptr);
    }

    static void Fill(win::HDC dc, win::RECT rect, win::COLORREF color) {
        // The brush is deleted straight after use, so each fill leaves no object behind.
        win::HBRUSH brush = win::CreateSolidBrush(color);
        win::FillRect(dc, &rect, brush);
        win::DeleteObject(brush);
    }

    static void FillClient(win::HWND window, win::COLORREF color) {
        // GetDC is paired with ReleaseDC, so the count of live device contexts returns to where it
        // was.
        win::HDC dc = win::GetDC(window);
        win::RECT client;
        win::GetClientRect(window, &client);
        Fill(dc, client, color);
        win::ReleaseDC(window, dc);
    }

    // Dispatches everything waiting for this thread, as the program's wait loops do.
    static void Pump() {
        win::MSG message;
        while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
            // TranslateMessage comes before dispatch so key messages gain their character
            // messages.
            win::TranslateMessage(&message);
            win::DispatchMessageA(&message);
        }
    }
};
