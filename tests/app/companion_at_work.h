// The whole companion as its entry point starts it, on the simulated desktop, with a person at
// the desktop who writes its settings, opens the browser with the game and uses the dialog with
// the mouse. The person's steps run on the dialog thread while the dialog runs modally: every
// wait of theirs lets the program's messages and timers run, and the dialog closes when they end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_dialog_steps.h"
#include "app/program_options.h"
#include "app/skin_dialog.h"
#include "desktop/desktop.h"
#include "dialog_watchdog.h"
#include "person.h"
#include "screen/program_state.h"
#include "sim/browser.h"
#include "sim/scene.h"
#include "solver/solver_state.h"
#include "support/user_input.h"
#include "support/window_probe.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/message_wait.h"

class CompanionAtWork : public EntryPointTest {
  protected:
    void TearDown() override {
        browser_.reset();
        EntryPointTest::TearDown();
    }

    // The settings file that the program finds beside itself.
    void WriteSettings(const std::string& lines) { dir_.Write("Wenmark.ini", lines); }

    // Starts the program and runs the person's steps once its dialog shows; the dialog is closed
    // after them, the way its close box does.
    void Run(std::function<void()> steps) {
        steps_ = std::move(steps);
        active_ = this;
        const win::UINT_PTR start = win::SetTimer(nullptr, 0, 1, &Act);
        ui::RunApplication();
        win::KillTimer(nullptr, start);
        watchdog_.reset();
        active_ = nullptr;
        ASSERT_TRUE(acted_) << "the dialog never showed";
    }

  public:
    // What the person sees and does, from any of their steps.
    static CSkinDialog& Dialog() { return *dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd()); }
    static win::HWND Control(int id) { return probe::Control(Dialog().m_hWnd, id); }
    static bool Enabled(int id) { return probe::Enabled(Control(id)); }
    static std::string Status(StatusSlot slot) { return Dialog().Text(slot).c_str(); }

    // Whether the screen shows, in the area, the bitmap resource from its point source on.
    static bool ScreenShows(const win::RECT& area, int bitmapId, win::POINT source) {
        const BitmapHandle bitmap(win::LoadBitmapA(nullptr, win::MAKEINTRESOURCEA(bitmapId)));
        const MemoryDC memory(nullptr);
        const ObjectSelection selected(memory.get(), bitmap.get());
        for (int y = 0; y < area.bottom - area.top; ++y)
            for (int x = 0; x < area.right - area.left; ++x)
                if (desktop::ScreenPixel(area.left + x, area.top + y) !=
                    win::GetPixel(memory.get(), source.x + x, source.y + y))
                    return false;
        return true;
    }
    // Whether the button shows the face bitmap, every pixel of it.
    static bool ShowsFace(int id, int face) {
        return ScreenShows(probe::ScreenRect(Control(id)), face, {0, 0});
    }

    // A click at the middle of one of the dialog's controls, and what it does at once.
    static void Press(int id) {
        user::Click(probe::Centre(Control(id)));
        PumpMessages();
    }

    // A click on the dialog's own skin, between its buttons: the dialog comes to the front.
    static void ClickTheSkin() {
        const win::RECT autoPlay = probe::ScreenRect(Control(kAutoPlayButton));
        user::Click(autoPlay.left - 3, (autoPlay.top + autoPlay.bottom) / 2);
        PumpMessages();
    }

    static void RunFor(win::DWORD milliseconds) { WaitPumpingMessages(milliseconds); }
    // Runs until the condition holds, checking every 10 ms, at most the given time.
    template <class Condition>
    static bool RunUntil(Condition done, win::DWORD limit) {
        for (win::DWORD waited = 0; waited < limit; waited += 10) {
            if (done()) return true;
            RunFor(10);
        }
        return done();
    }

    // Moves the dialog aside, where the browser will not be.
    static void MoveAside() {
        Dialog().SetWindowPos(nullptr, 1000, 600, 0, 0,
                              win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }

  protected:
    // Moves the dialog aside, then opens the browser with the game.
    sim::Browser& ShowGame(sim::Game game) {
        MoveAside();
        browser_ = std::make_unique<sim::Browser>(std::move(game));
        return *browser_;
    }
    // Opens the game and waits until the companion monitors it with its knowledge loaded.
    sim::Browser& MonitorGame(sim::Game game) {
        sim::Browser& browser = ShowGame(std::move(game));
        EXPECT_TRUE(RunUntil([] { return Status(kActivitySlot) == "Monitoring game..."; }, 10'000));
        return browser;
    }

    std::unique_ptr<sim::Browser> browser_;

  private:
    static void Act(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
        CompanionAtWork* self = active_;
        auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
        // The dialog shows once it has set itself up.
        if (!self || !dialog || !dialog->m_hWnd || !probe::Visible(dialog->m_hWnd)) return;
        win::KillTimer(nullptr, id);
        self->acted_ = true;
        self->steps_();
        self->browser_.reset();
        Dialog().PostMessage(win::WM_CLOSE);
        self->watchdog_.emplace();
    }

    static inline CompanionAtWork* active_ = nullptr;
    std::function<void()> steps_;
    bool acted_ = false;
    std::optional<DialogWatchdog> watchdog_;
};

// The ticks at which the program pressed or released the mouse button in the game's window.
inline std::vector<win::DWORD> ClicksInGame(const sim::Browser& browser,
                                            desktop::InputEvent::Kind kind) {
    const win::RECT window = probe::ScreenRect(browser.Window());
    std::vector<win::DWORD> ticks;
    for (const desktop::InputEvent& event : desktop::InputLog()) {
        const bool inside = event.cursor.x >= window.left && event.cursor.x < window.right &&
                            event.cursor.y >= window.top && event.cursor.y < window.bottom;
        if (event.kind == kind && inside) ticks.push_back(event.tick);
    }
    return ticks;
}

// The title screen for ever: its button leads back to it, so auto-play clicks it on every step.
inline sim::Game TitleForEver() {
    sim::Scene title;
    title.state = 1;
    for (const int flag : sim::DefaultButtons(1))
        title.next[flag] = 0;
    return sim::Game({title});
}

// A solver run that lasts until the test ends it. All the dialog sees of a run is the busy flag,
// so holding it stands for a run on a slow machine; no run of the solver may be going on when it
// is taken.
class SlowSolverRun {
  public:
    SlowSolverRun() {
        EXPECT_FALSE(g_thinking.load());
        g_thinking = true;
    }
    ~SlowSolverRun() { End(); }
    SlowSolverRun(const SlowSolverRun&) = delete;
    SlowSolverRun& operator=(const SlowSolverRun&) = delete;

    void End() { g_thinking = false; }
};
