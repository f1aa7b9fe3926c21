// Pictures of the whole companion at work on the simulated game: monitoring a hidden-object
// picture with its hint marks, auto-playing, then collapsed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/skin_dialog.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "dialog_watchdog.h"
#include "face_picture_folder.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"
#include "sim/browser.h"
#include "support/reader_state.h"
#include "support/screen_png.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"
#include "support/user_input.h"
#include "support/window_probe.h"

namespace {

// The state that the test and the timer callback Watch share. A timer procedure takes no user
// argument, so Watch reaches this state through g_photographer. started is the tick at launch,
// step is the current stage, stepAt is the elapsed time when that stage began, and written lists
// the pictures actually saved.
struct Photographer {
    const TempDir* folder = nullptr;
    std::unique_ptr<sim::Browser> browser;
    win::DWORD started = 0;
    int step = 0;
    win::DWORD stepAt = 0;
    std::vector<std::string> written;
};
// Watch dereferences this without a check, so the test sets it before SetTimer, and the
// Photographer must outlive the timer until KillTimer.
Photographer* g_photographer = nullptr;

// Returns the index of the first scene in round 1 whose state is 11, or 0 when no scene has that
// state.
int HiddenObjectScene() {
    const std::vector<sim::Scene> round = sim::Game::DefaultRound(1);
    for (std::size_t i = 0; i < round.size(); ++i)
        if (round[i].state == 11) return static_cast<int>(i);
    return 0;
}

// The name is kept only when WriteWindowPng reports success. A picture that failed to save is
// therefore missing from the list that the test compares.
void Photograph(win::HWND window, Photographer& p, const char* name) {
    const std::string path = FacePicturePath(*p.folder, name);
    if (WriteWindowPng(window, path)) p.written.push_back(name);
}

// Runs every 100 ms as a state machine on p.step. Each case returns early until its wait is over,
// then acts and calls next, which restarts inStep at zero. Nothing happens until the main window
// is a CSkinDialog.
void Watch(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
    Photographer& p = *g_photographer;
    auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
    if (!dialog) return;
    // Both values are unsigned DWORD differences, so they stay right across a wrap of the tick
    // count.
    const win::DWORD now = win::GetTickCount() - p.started;
    const win::DWORD inStep = now - p.stepAt;
    const auto next = [&] {
        ++p.step;
        p.stepAt = now;
    };
    switch (p.step) {
        case 0:
            // One second after launch the dialog moves to 1010,300 at its own size, and the
            // simulated game opens on the hidden-object scene.
            if (now < 1000) return;
            dialog->SetWindowPos(nullptr, 1010, 300, 0, 0,
                                 win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
            p.browser = std::make_unique<sim::Browser>(sim::Game::DefaultFlow());
            p.browser->GetGame().GoTo(HiddenObjectScene());
            next();
            return;
        case 1:
            // Both conditions must hold: the status reads monitoring, and at least 6 s have passed
            // in this step, e.g. 5900 ms still returns.
            if (dialog->Text(0) != "Monitoring game..." || inStep < 6000) return;
            Photograph(dialog->m_hWnd, p, "face-monitoring.png");
            user::Click(probe::Centre(probe::Control(dialog->m_hWnd, 1003)));
            next();
            return;
        case 2:
            if (inStep < 2500) return;
            Photograph(dialog->m_hWnd, p, "face-autoplay.png");
            WriteScreenPng(FacePicturePath(*p.folder, "face-screen.png"));
            user::Click(probe::Centre(probe::Control(dialog->m_hWnd, 1003)));
            next();
            return;
        case 3:
            if (inStep < 1000) return;
            user::Click(probe::Centre(probe::Control(dialog->m_hWnd, 1006)));
            next();
            return;
        case 4:
            if (inStep < 500) return;
            Photograph(dialog->m_hWnd, p, "face-collapsed.png");
            next();
            return;
        // Once the four stages are done, each later tick posts WM_CLOSE until the dialog is gone
        // and RunApplication returns.
        default:
            dialog->PostMessage(win::WM_CLOSE);
            return;
    }
}

TEST(MainDialogPictures, MonitoringAHiddenObjectPictureAndAutoPlaying) {
    TempDir dir;
    StartReaderDesktop();
    PlaceProgramWithShippedKnowledge(dir);
    InitBlankFlagString();
    Photographer photographer;
    photographer.folder = &dir;
    g_photographer = &photographer;
    photographer.started = win::GetTickCount();
    // A timer with no window, so Watch is called from the message loop that RunApplication runs.
    const win::UINT_PTR watch = win::SetTimer(nullptr, 0, 100, &Watch);
    const DialogWatchdog watchdog;
    EXPECT_EQ(ui::RunApplication(), 0);
    win::KillTimer(nullptr, watch);
    EXPECT_EQ(photographer.written,
              (std::vector<std::string>{"face-monitoring.png", "face-autoplay.png",
                                        "face-collapsed.png"}));
    // Clears the module path after the run, as the window fixture's TearDown does.
    desktop::SetModulePath("");
}

}  // namespace
