// The companion started as its entry point starts it, on the simulated desktop, with a person
// beside it: the test binary defines the application object; EntryPointTest gives the program's
// folder with the knowledge files, and Person runs the application while it acts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"
#include "companion_fixture.h"
#include "desktop/desktop.h"
#include "dialog_watchdog.h"
#include "sim/browser.h"
#include "support/reader_state.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"

// What the person at the desktop does, from a timer of the dialog thread every 100 ms. After a
// second the dialog is moved aside (it stays on top) and the browser comes up; then the test's
// own steps run; the dialog is closed once they are done or the time is up.
class Person {
  public:
    using Step = std::function<bool(Person&, CSkinDialog&)>;  // true when done

    Person(sim::BrowserOptions browser, Step step, win::DWORD limit)
        : browserOptions_(browser), step_(std::move(step)), limit_(limit) {}

    void Run() {
        self_ = this;
        started_ = win::GetTickCount();
        const win::UINT_PTR watch = win::SetTimer(nullptr, 0, 100, &Watch);
        result_ = ui::RunApplication();
        win::KillTimer(nullptr, watch);
        watchdog_.reset();
        self_ = nullptr;
    }

    sim::Browser& Browser() { return *browser_; }
    bool closed = false;
    int result() const { return result_; }
    std::vector<std::string> activity;

  private:
    static void Watch(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
        Person& person = *self_;
        auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
        if (!dialog || person.closed) return;
        const std::string text = dialog->Text(kActivitySlot);
        if (!text.empty() && (person.activity.empty() || person.activity.back() != text)) {
            person.activity.push_back(text);
        }
        const win::DWORD now = win::GetTickCount() - person.started_;
        if (!person.browser_) {
            if (now < 1000) return;
            dialog->SetWindowPos(nullptr, 1000, 600, 0, 0,
                                 win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
            person.browser_ =
                std::make_unique<sim::Browser>(sim::Game::DefaultFlow(), person.browserOptions_);
            return;
        }
        if (person.step_(person, *dialog) || now > person.limit_) {
            person.closed = true;
            dialog->PostMessage(win::WM_CLOSE);
            person.watchdog_.emplace();
        }
    }

    static inline Person* self_ = nullptr;
    sim::BrowserOptions browserOptions_;
    Step step_;
    win::DWORD limit_;
    win::DWORD started_ = 0;
    std::unique_ptr<sim::Browser> browser_;
    int result_ = -1;
    std::optional<DialogWatchdog> watchdog_;
};

class EntryPointTest : public testing::Test {
  protected:
    void SetUp() override {
        StartReaderDesktop();
        PlaceProgramWithShippedKnowledge(dir_);
    }
    void TearDown() override {
        desktop::SetModulePath("");
        EndReaderDesktop();
    }

    TempDir dir_;
};
