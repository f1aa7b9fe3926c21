// The companion's game work on the simulated desktop: the program's folder with the shipped
// knowledge files, a dialog window with the four command buttons whose timers and messages go
// to MainDialogSteps, and a view that records what the dialog would show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/keep_in_front.h"
#include "app/main_dialog_steps.h"
#include "app/takeover_guard.h"
#include "app/tallies.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"
#include "sim/browser.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"
#include "support/reader_state.h"
#include "support/recording_window.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"
#include "toolkit/message_wait.h"

class RecordingView : public StepView {
  public:
    void SetStatusText(StatusSlot slot, const char* text) override {
        texts[slot] = text;
        if (slot == kActivitySlot && (activity.empty() || activity.back() != text)) {
            activity.push_back(text);
        }
    }
    void ShowAutoPlay(bool on) override { faces.push_back(on); }
    void ShowFlags(const FlagString& flags) override { this->flags = flags; }
    void ShowMarks(const ActionList& actions) override { marks.push_back(actions); }

    std::array<std::string, 5> texts;
    std::vector<std::string> activity;  // slot 0's texts, each change once
    std::vector<bool> faces;
    FlagString flags;
    std::vector<ActionList> marks;
};

class CompanionTest : public testing::Test {
  protected:
    void SetUp() override {
        StartReaderDesktop();
        // The dialog's start-up makes it first.
        InitBlankFlagString();
        PlaceProgramWithShippedKnowledge(dir_);
        dialog_.emplace(900, 600, 240, 360);
        for (int id : {kAutoPlayButton, kShowHintButton, kPlayHintButton, kCollapseButton}) {
            buttons_.push_back(win::CreateWindowExA(
                0, "RecordingWindow", "button", win::WS_CHILD | win::WS_VISIBLE, 10, 10, 99, 29,
                dialog_->handle(), reinterpret_cast<win::HMENU>(static_cast<intptr_t>(id)), nullptr,
                nullptr));
        }
        g_mainWnd = dialog_->handle();
        steps_ = std::make_unique<MainDialogSteps>(view_);
        steps_->Attach(dialog_->handle());
        dialog_->onMessage = [this](const RecordingWindow::Message& m) {
            if (m.message == win::WM_TIMER) steps_->OnTimer(m.wParam);
            if (m.message == kRefreshDoneMessage) steps_->OnRefreshDone(m.wParam);
        };
    }
    void TearDown() override {
        steps_.reset();
        browser_.reset();
        dialog_.reset();
        desktop::SetModulePath("");
        EndReaderDesktop();
    }

    // What the dialog's start-up does for the game work, then the refresh worker's end.
    void StartCompanion() {
        steps_->ResetSteps();
        steps_->StartDataFileUpdate(false);
        steps_->ArmStartTimers();
    }
    void RunFor(win::DWORD milliseconds) { WaitPumpingMessages(milliseconds); }
    // Runs until the condition holds, at most the given virtual time.
    template <class Condition>
    bool RunUntil(Condition done, win::DWORD limit) {
        for (win::DWORD waited = 0; waited < limit; waited += 100) {
            if (done()) return true;
            RunFor(100);
        }
        return done();
    }

    sim::Browser& ShowGame(sim::Game game, sim::BrowserOptions options = {}) {
        browser_ = std::make_unique<sim::Browser>(std::move(game), options);
        PumpMessages();
        return *browser_;
    }
    // Turns the game to its first hidden-object picture and runs until the companion has read
    // it with its question files loaded.
    bool ReachHiddenObjects(sim::Browser& browser) {
        browser.GetGame().GoTo(3);
        browser.Refresh();
        return RunUntil(
            [&] {
                return steps_->Screen().IsReady() && steps_->Screen().DataLoaded() &&
                       g_screenState == 11;
            },
            10'000);
    }
    bool ButtonEnabled(int id) const {
        return win::IsWindowEnabled(win::GetDlgItem(dialog_->handle(), id)) != 0;
    }

    TempDir dir_;
    std::optional<RecordingWindow> dialog_;
    std::vector<win::HWND> buttons_;
    RecordingView view_;
    std::unique_ptr<MainDialogSteps> steps_;
    std::unique_ptr<sim::Browser> browser_;
};
