// A fresh desktop with the demo templates, and scripts of user steps that run inside whatever
// modal loop is up: each step on its own tick of a thread timer, one virtual 50 ms apart.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "desktop/desktop.h"
#include "support/user_input.h"
#include "support/window_probe.h"
#include "ui/demo_dialog.h"

class Script {
  public:
    static constexpr win::UINT kStepMs = 50;

    Script() { Active() = this; }
    ~Script() {
        if (timer_) win::KillTimer(nullptr, timer_);
        Active() = nullptr;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    Script& Then(std::function<void()> step) {
        steps_.push_back(std::move(step));
        if (!timer_) timer_ = win::SetTimer(nullptr, 0, kStepMs, &Tick);
        return *this;
    }
    bool Finished() const { return steps_.empty(); }

  private:
    static Script*& Active() {
        static Script* active = nullptr;
        return active;
    }
    static void Tick(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
        Script* script = Active();
        if (!script || script->steps_.empty()) return;
        auto step = std::move(script->steps_.front());
        script->steps_.pop_front();
        if (script->steps_.empty()) {
            win::KillTimer(nullptr, script->timer_);
            script->timer_ = 0;
        }
        step();
    }

    std::deque<std::function<void()>> steps_;
    win::UINT_PTR timer_ = 0;
};

class UiTest : public ::testing::Test {
  public:
    void SetUp() override {
        desktop::Reset();
        demo::RegisterResources();
    }
    void TearDown() override { desktop::SetIconProvider(nullptr); }

    // Dispatches what is waiting, as a loop does between two waits.
    static void Pump() {
        win::MSG message;
        while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
            win::TranslateMessage(&message);
            win::DispatchMessageA(&message);
        }
    }
};
