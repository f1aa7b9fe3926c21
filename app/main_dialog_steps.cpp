/*
 * Carries out the main dialog's game work one window timer at a time. OnTimer looks up the tick
 * method for each timer id in a table. Most ticks kill their own timer first and arm it again at
 * the end, so each works as a one-shot that reschedules itself, and a stop anywhere in a tick ends
 * the chain. A step runs Analyze, then UpdateScores, then the engine's NextActions, and then
 * either shows or plays the actions. While g_thinking is set, a deferred timer polls until the
 * solver is done; m_readyForStep keeps a new step from starting while one is pending.
 */
#include "app/main_dialog_steps.h"

#include <array>
#include <utility>

#include "app/data_update.h"
#include "app/dialog_timers.h"
#include "app/keep_in_front.h"
#include "app/main_dialog_setup.h"
#include "app/settings.h"
#include "app/takeover_guard.h"
#include "app/tray_icon.h"
#include "screen/hint_state.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "toolkit/mouse_input.h"

// Set by OnPlayHint. AutoPlayStep measures the one-shot's patience from it by unsigned
// subtraction, which stays correct when the tick count wraps.
win::DWORD g_playHintStartTick = 0;

namespace {

// The companion library's bug-report window; the monitor rests while it is open.
constexpr char kBugReportClass[] = "libBRDlg";
// The monitor rests only for a window that matches both this class and this title.
constexpr char kBugReportTitle[] = "Send Bug Report";
// Auto-play switched on by the user moves the cursor this far up, off the button.
constexpr int kCursorLift = 25;
// A one-shot that finds nothing to play gives up after this long.
constexpr win::DWORD kPlayHintPatience = 3000;

// Disabled while the refresh downloads, in this order.
constexpr std::array<int, 4> kCommandButtons{kPlayHintButton, kShowHintButton, kCollapseButton,
                                             kAutoPlayButton};

// One entry of OnTimer's table: a timer id and the member function that handles its tick.
struct TimerRoute {
    win::UINT_PTR id;
    void (MainDialogSteps::*tick)();
};

// Reads the first hint point under the hints lock. It counts as set only when both coordinates are
// above -1, so (-1, 5) is unset.
bool HintPointZeroSet() {
    const auto lock = LockHints();
    return g_hintPoints[0].x > -1 && g_hintPoints[0].y > -1;
}

// Thinking wins over playing: a solver run shows "Thinking..." even during auto-play.
const char* ActivityText() {
    if (g_thinking) return "Thinking...";
    return g_autoPlay ? "Playing..." : "Monitoring game...";
}

// The delay between auto-play ticks. The speed is cast before it is multiplied, so speed 3 gives 3
// x kPlaySpeedUnit milliseconds as a DWORD.
win::DWORD AutoPlayInterval() {
    return static_cast<win::DWORD>(g_playSpeed) * kPlaySpeedUnit;
}

}  // namespace

MainDialogSteps::MainDialogSteps(StepView& view) : m_view(view) {}

MainDialogSteps::~MainDialogSteps() {
    Stop();
}

void MainDialogSteps::Attach(win::HWND window) {
    m_window = window;
}

// The elapsed clock stays hidden until ClockStartTick enables it, and no step is pending.
void MainDialogSteps::ResetSteps() {
    m_clockEnabled = false;
    m_readyForStep = true;
    m_view.SetStatusText(kGamesSlot, GamesText().c_str());
    m_view.SetStatusText(kHiScoreSlot, HiScoreText().c_str());
    m_view.SetStatusText(kTokensSlot, TokensText().c_str());
}

// The buttons are disabled before the worker starts, so no step can begin while the files may be
// reloaded. They return in OnRefreshDone, or at once when no job can be made. m_manualUpdate
// decides later whether the user sees the outcome.
void MainDialogSteps::StartDataFileUpdate(bool manual) {
    m_manualUpdate = manual;
    std::optional<RefreshJob> job = DataFileUpdateJob();
    DisableButtons();
    if (!job) {
        // Without the program's folder there are no files of ours to refresh or load.
        EnableButtons();
        return;
    }
    // The worker posts: the dialog may be closing and waiting for it.
    job->downloadsDone = [window = m_window](RefreshOutcome outcome) {
        win::PostMessageA(window, kRefreshDoneMessage, static_cast<win::WPARAM>(outcome), 0);
    };
    // The first call's result is dropped; the job gets the result of LoadQuestions(false).
    job->loadQuestions = [this] {
        m_gameScreen.LoadQuestions(true);
        return m_gameScreen.LoadQuestions(false);
    };
    m_updateWorker.Start(std::move(*job));
}

void MainDialogSteps::ArmStartTimers() {
    Arm(kMonitorTimer, kMonitorInterval);
    Arm(kClockStartTimer, kClockStartDelay);
}

// False for an id missing from the table.
bool MainDialogSteps::OnTimer(win::UINT_PTR id) {
    static constexpr std::array<TimerRoute, 9> kRoutes{{
        {kTrayTimer, &MainDialogSteps::TrayTick},
        {kMonitorTimer, &MainDialogSteps::MonitorTick},
        {kAutoPlayTimer, &MainDialogSteps::AutoPlayTick},
        {kPlayTimeTimer, &MainDialogSteps::PlayTimeTick},
        {kClockTimer, &MainDialogSteps::ClockTick},
        {kClockStartTimer, &MainDialogSteps::ClockStartTick},
        {kKeepInFrontTimer, &MainDialogSteps::KeepInFrontTick},
        {kDeferredHintTimer, &MainDialogSteps::DeferredHintTick},
        {kDeferredPlayTimer, &MainDialogSteps::DeferredPlayTick},
    }};
    for (const TimerRoute& route : kRoutes) {
        if (route.id != id) continue;
        (this->*route.tick)();
        return true;
    }
    return false;
}

// The buttons come back for every outcome. Only a refresh the user asked for reports its outcome,
// which arrives in the WPARAM that downloadsDone posted.
void MainDialogSteps::OnRefreshDone(win::WPARAM outcome) {
    EnableButtons();
    if (!m_manualUpdate) return;
    const RefreshMessage message = ManualUpdateMessage(static_cast<RefreshOutcome>(outcome));
    win::MessageBoxA(g_mainWnd, message.text, message.caption, win::MB_OK);
}

void MainDialogSteps::Stop() {
    m_updateWorker.Stop();
}

// Timer 103, armed when the dialog is minimised to the tray.
void MainDialogSteps::TrayTick() {
    Kill(kTrayTimer);
    HideToTray(m_window, g_trayIcon);
}

// Timer 104.
void MainDialogSteps::MonitorTick() {
    // While the bug-report window is open, nothing is analysed and the status is left alone. The
    // timer is still armed again, so monitoring resumes once that window closes.
    Kill(kMonitorTimer);
    if (win::FindWindowA(kBugReportClass, kBugReportTitle) == nullptr) {
        // There are three states. A ready or newly located game gets a step; no game window shows
        // "Game Not Found"; a window whose game area is not yet found shows the searching text, in
        // lower case while the browser set-up is pending.
        if (m_gameScreen.IsReady() || m_gameScreen.LocateGame()) {
            MonitorStep();
        } else if (!m_gameScreen.HasWindow()) {
            m_view.SetStatusText(kActivitySlot, "Game Not Found");
        } else {
            // A new browser window's set-up is still to come.
            m_view.SetStatusText(kActivitySlot, g_browserSetupPending ? "searching for game area"
                                                                      : "Searching for game area");
        }
    }
    Arm(kMonitorTimer, kMonitorInterval);
}

void MainDialogSteps::MonitorStep() {
    // During auto-play, AutoPlayTick does the analysis, so the monitor only refreshes the activity
    // text.
    if (!g_autoPlay) {
        const FlagString flags = m_gameScreen.Analyze();
        UpdateScores(flags);
        m_view.ShowFlags(flags);
        // Hints only on demand otherwise: the marks stay as they were.
        if (g_alwaysHint) m_view.ShowMarks(m_engine.NextActions(flags));
    }
    m_view.SetStatusText(kActivitySlot, ActivityText());
}

// Timer 105.
void MainDialogSteps::AutoPlayTick() {
    Kill(kAutoPlayTimer);
    // A step runs only when the last one has finished. The tick still checks for a takeover and
    // re-arms.
    if (m_readyForStep) AutoPlayStep();
    if (!m_gameScreen.HasWindow()) StopAutoPlay();

    win::POINT cursor;
    win::GetCursorPos(&cursor);
    // When TakeoverHeld reports that the user has taken the mouse, auto-play stops unless the
    // cursor, read again, is over the AutoPlay button.
    if (TakeoverHeld(IsMouseButtonDown(kPrimaryButton), g_autoPlay, {cursor.x, cursor.y},
                     win::GetTickCount())) {
        win::GetCursorPos(&cursor);
        if (win::WindowFromPoint(cursor) != win::GetDlgItem(m_window, kAutoPlayButton)) {
            StopAutoPlay();
        }
    }
    // The timer is re-armed only while auto-play is still on, so any StopAutoPlay above ends the
    // chain.
    if (g_autoPlay) Arm(kAutoPlayTimer, AutoPlayInterval());
}

void MainDialogSteps::AutoPlayStep() {
    const FlagString flags = m_gameScreen.Analyze();
    UpdateScores(flags);
    m_view.ShowFlags(flags);
    // A finished game stops auto-play unless always-play-again is set; PlayTimeTick clears that
    // flag when the limit runs out.
    if (!g_alwaysPlayAgain && ShowsEndOfGame(flags)) {
        StopAutoPlay();
        return;
    }
    // Cleared before the engine is asked. If the solver is still running, DeferredPlayTick plays
    // later and sets it again.
    m_readyForStep = false;
    const ActionList actions = m_engine.NextActions(flags);
    if (g_thinking) {
        Arm(kDeferredPlayTimer, kSolverPollInterval);
        return;
    }
    // Readiness then follows what PlayActions reports.
    m_readyForStep = m_gameScreen.PlayActions(actions);
    // The one-shot stops after it has played any action, or once kPlayHintPatience has passed with
    // nothing to play. Pressed at tick 10000 with only empty lists, it stops at the first step at
    // or after tick 13000.
    if (g_playHintOnce &&
        (!actions.empty() || win::GetTickCount() - g_playHintStartTick >= kPlayHintPatience)) {
        StopAutoPlay();
    }
}

// Timer 106: the play-time limit lets the current game end, then auto-play stops.
void MainDialogSteps::PlayTimeTick() {
    // Without always-play-again, the next end of game seen by AutoPlayStep stops auto-play.
    Kill(kPlayTimeTimer);
    g_alwaysPlayAgain = false;
}

// Timer 107.
void MainDialogSteps::ClockTick() {
    // The elapsed time is worked out on every tick but shown only after ClockStartTick.
    const std::uint64_t elapsed = m_autoPlayStart.Elapsed(win::GetTickCount());
    if (m_clockEnabled) m_view.SetStatusText(kElapsedSlot, FormatElapsed(elapsed).c_str());
}

// Timer 108.
void MainDialogSteps::ClockStartTick() {
    Kill(kClockStartTimer);
    m_clockEnabled = true;
}

// Timer 109.
void MainDialogSteps::KeepInFrontTick() {
    Kill(kKeepInFrontTimer);
    // NextKeepInFrontStep decides from whether the game is in front and whether the primary button
    // is held. It also picks the delay before the next check.
    const KeepInFrontStep step =
        NextKeepInFrontStep(m_gameScreen.IsForeground(), IsMouseButtonDown(kPrimaryButton));
    if (step.bringToFront) m_gameScreen.BringToFront();
    Arm(kKeepInFrontTimer, step.nextInterval);
}

// Timer 110, armed by Show Hint while the solver runs.
void MainDialogSteps::DeferredHintTick() {
    {
        // Asks the solver to run again on a picture screen, also while it waits.
        const auto lock = LockHints();
        g_hintUsed = true;
    }
    // While the solver runs, the timer is left armed, so this tick polls again.
    if (g_thinking) return;
    Kill(kDeferredHintTimer);
    const ActionList actions{kHintAction};
    const FlagString flags = m_gameScreen.Analyze();
    // The timer is already killed, so a run that left no hint point ends the wait without changing
    // the panel.
    if (!HintPointZeroSet()) return;
    m_view.ShowFlags(flags);
    m_view.ShowMarks(actions);
}

// Timer 112, armed by an auto-play step while the solver runs.
void MainDialogSteps::DeferredPlayTick() {
    // The same poll as DeferredHintTick; the analysis result is not used here.
    if (g_thinking) return;
    Kill(kDeferredPlayTimer);
    const ActionList actions{kHintAction};
    m_gameScreen.Analyze();
    if (HintPointZeroSet()) {
        // Plays only if auto-play was not switched off while the solver ran.
        if (g_autoPlay) m_gameScreen.PlayActions(actions);
        // The one-shot has played its hint.
        if (g_playHintOnce) StopAutoPlay();
    }
    // Readiness comes back whether or not a hint was found, and auto-play resumes its normal
    // interval.
    m_readyForStep = true;
    if (g_autoPlay) Arm(kAutoPlayTimer, AutoPlayInterval());
}

void MainDialogSteps::OnAutoPlay() {
    // Switching on needs the game to be located; switching off is always possible.
    if (!g_autoPlay && !m_gameScreen.LocateGame()) return;
    g_autoPlay = !g_autoPlay;
    // The cursor is lifted only when the user switches auto-play on, not for Play Hint's one-shot.
    if (g_autoPlay && !g_playHintOnce) {
        win::POINT cursor;
        win::GetCursorPos(&cursor);
        win::SetCursorPos(cursor.x, cursor.y - kCursorLift);
    }
    if (!g_autoPlay) g_playHintOnce = false;
    // Switching on starts the first step after kFirstAutoPlayInterval, applies the play-time limit
    // and restarts the elapsed clock. Switching off kills all three timers.
    if (g_autoPlay) {
        Arm(kAutoPlayTimer, kFirstAutoPlayInterval);
        ArmPlayTimeTimer();
        m_autoPlayStart.Start(win::GetTickCount());
        Arm(kClockTimer, kClockInterval);
    } else {
        Kill(kAutoPlayTimer);
        Kill(kPlayTimeTimer);
        Kill(kClockTimer);
    }
    // With a play-time limit, auto-play runs game after game until the limit clears this.
    if (g_playTime < kPlayTimeNeverStop && !g_alwaysPlayAgain) g_alwaysPlayAgain = true;
    if (g_autoPlay) {
        if (!m_gameScreen.IsForeground()) m_gameScreen.BringToFront();
        Arm(kKeepInFrontTimer, kKeepInFrontInterval);
    } else {
        Kill(kKeepInFrontTimer);
    }
    m_view.ShowAutoPlay(g_autoPlay);
}

void MainDialogSteps::StopAutoPlay() {
    // Goes through OnAutoPlay, so the timers are killed and the view is updated as for a click.
    if (g_autoPlay) OnAutoPlay();
}

void MainDialogSteps::OnSettingsChanged() {
    if (g_autoPlay) ArmPlayTimeTimer();
}

void MainDialogSteps::ArmPlayTimeTimer() {
    // Only Arm and Kill act; any other kind leaves the play-time timer as it is.
    const PlayTimeTimerAction action = PlayTimeTimerFor(g_playTime);
    if (action.kind == PlayTimeTimerAction::Arm) Arm(kPlayTimeTimer, action.interval);
    if (action.kind == PlayTimeTimerAction::Kill) Kill(kPlayTimeTimer);
}

void MainDialogSteps::OnShowHint() {
    // Ignored without a ready game, during auto-play, or while a step or deferred run is pending.
    if (!m_gameScreen.IsReady() || g_autoPlay || !m_readyForStep) return;
    const FlagString flags = m_gameScreen.Analyze();
    m_view.ShowFlags(flags);
    UpdateScores(flags);
    const ActionList actions = m_engine.NextActions(flags);
    // The solver has not answered yet, so DeferredHintTick polls and shows the hint later.
    if (g_thinking) {
        Arm(kDeferredHintTimer, kSolverPollInterval);
        return;
    }
    // A run that ended after the call answered has left its hint since.
    m_view.ShowMarks(actions.empty() && HintPointZeroSet() ? ActionList{kHintAction} : actions);
}

// Runs one auto-play pass through OnAutoPlay with g_playHintOnce set. The cursor therefore stays
// put, and AutoPlayStep or DeferredPlayTick stops it after one hint.
void MainDialogSteps::OnPlayHint() {
    if (!m_gameScreen.IsReady() || g_autoPlay || !m_readyForStep) return;
    g_playHintStartTick = win::GetTickCount();
    g_playHintOnce = true;
    OnAutoPlay();
    // A one-shot that could not start must not cut the next AutoPlay short.
    if (!g_autoPlay) g_playHintOnce = false;
}

// TallyChange::None leaves every slot as it is.
void ShowTallies(TallyChange change, StepView& view) {
    switch (change) {
        case TallyChange::EndOfGame:
            view.SetStatusText(kGamesSlot, GamesText().c_str());
            view.SetStatusText(kHiScoreSlot, HiScoreText().c_str());
            view.SetStatusText(kTokensSlot, TokensText().c_str());
            break;
        case TallyChange::TokensWon:
            view.SetStatusText(kTokensSlot, TokensText().c_str());
            break;
        case TallyChange::None:
            break;
    }
}

void MainDialogSteps::UpdateScores(const FlagString& flags) {
    ShowTallies(UpdateTallies(flags, m_gameScreen), m_view);
}

// kCommandButtons lists the buttons; EnableButtons undoes this over the same list.
void MainDialogSteps::DisableButtons() {
    for (int id : kCommandButtons)
        win::EnableWindow(win::GetDlgItem(m_window, id), false);
}

void MainDialogSteps::EnableButtons() {
    for (int id : kCommandButtons)
        win::EnableWindow(win::GetDlgItem(m_window, id), true);
}

void MainDialogSteps::Arm(win::UINT_PTR id, win::UINT interval) {
    // SetTimer with an id already armed replaces that timer, so arming again restarts its
    // countdown.
    win::SetTimer(m_window, id, interval, nullptr);
}

void MainDialogSteps::Kill(win::UINT_PTR id) {
    win::KillTimer(m_window, id);
}
