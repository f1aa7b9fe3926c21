// A visible framed top-level window on the simulated desktop that records what it is dispatched.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "win/win.h"

// Gives tests a window whose received messages they can inspect afterwards. The constructor
// creates the window and stores the object's address in the window's user data. The shared static
// procedure finds the object through that address, appends each message to messages_, then calls
// onMessage if set. Received filters the log by message id.
class RecordingWindow {
  public:
    struct Message {
        win::UINT message;
        win::WPARAM wParam;
        win::LPARAM lParam;
    };

    RecordingWindow(int x, int y, int width, int height,
                    win::DWORD style = win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE) {
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = kClassName;
        win::RegisterClassA(&windowClass);  // fails harmlessly once registered
        handle_ = win::CreateWindowExA(0, kClassName, "recorder", style, x, y, width, height,
                                       nullptr, nullptr, nullptr, nullptr);
        // Procedure finds the object only through this value, so messages that reach it before
        // this line, such as those sent while CreateWindowExA runs, are not recorded.
        win::SetWindowLongPtrA(handle_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    }
    ~RecordingWindow() {
        if (win::IsWindow(handle_)) {
            // Clearing the pointer first means messages sent while DestroyWindow runs are neither
            // recorded nor passed to onMessage of an object being destroyed.
            win::SetWindowLongPtrA(handle_, win::GWLP_USERDATA, 0);
            win::DestroyWindow(handle_);
        }
    }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    win::HWND handle() const { return handle_; }

    // Copies in arrival order; empty when no message with that id arrived.
    std::vector<Message> Received(win::UINT message) const {
        std::vector<Message> found;
        std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(found),
                     [message](const Message& m) { return m.message == message; });
        return found;
    }

    // Called for every message after it is recorded.
    std::function<void(const Message&)> onMessage;

  private:
    static constexpr const char* kClassName = "RecordingWindow";

    static win::LRESULT Procedure(win::HWND window, win::UINT message, win::WPARAM wParam,
                                  win::LPARAM lParam) {
        auto* self =
            reinterpret_cast<RecordingWindow*>(win::GetWindowLongPtrA(window, win::GWLP_USERDATA));
        if (self != nullptr) {
            const Message recorded{message, wParam, lParam};
            self->messages_.push_back(recorded);
            if (self->onMessage) self->onMessage(recorded);
        }
        // Recording never replaces default handling: every message still goes on to
        // DefWindowProcA.
        return win::DefWindowProcA(window, message, wParam, lParam);
    }

    win::HWND handle_ = nullptr;
    std::vector<Message> messages_;
};
