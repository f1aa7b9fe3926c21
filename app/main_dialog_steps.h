// The main dialog's work on the game, driven by its window timers: the monitor, auto-play and
// hint steps, the tallies, the elapsed-time clock, keeping the game in front, and the start-up
// refresh of the knowledge files. It owns the solver and the game-screen reader; the dialog
// shows what it reports through a StepView and routes its timers and messages here.
#pragma once

#include "app/elapsed_clock.h"
#include "app/main_dialog_template.h"
#include "app/tallies.h"
#include "screen/action_list.h"
#include "screen/flag_string.h"
#include "screen/game_screen.h"
#include "solver/data_refresh_worker.h"
#include "solver/engine.h"
#include "win/win.h"

// Posted by the refresh worker when its downloads are over: wParam is the RefreshOutcome.
inline constexpr win::UINT kRefreshDoneMessage = win::WM_APP + 1;

// The status line's slots.
enum StatusSlot { kActivitySlot, kElapsedSlot, kGamesSlot, kHiScoreSlot, kTokensSlot };

// Play control: when Play Hint was pressed.
extern win::DWORD g_playHintStartTick;

// What the steps show in the dialog.
class StepView {
  public:
    virtual ~StepView() = default;
    // Replaces one status text and repaints it.
    virtual void SetStatusText(StatusSlot slot, const char* text) = 0;
    // The AutoPlay button's face and the hint buttons' states for auto-play on or off.
    virtual void ShowAutoPlay(bool on) = 0;
    // The picture panel: the flag string of the tick, and the marks of an action list.
    virtual void ShowFlags(const FlagString& flags) = 0;
    virtual void ShowMarks(const ActionList& actions) = 0;
};

// Shows the tallies that a tally change altered: all three at the end of a game, the tokens
// alone when tokens were won.
void ShowTallies(TallyChange change, StepView& view);

class MainDialogSteps {
  public:
    explicit MainDialogSteps(StepView& view);
    // Cancels and joins the refresh worker; the solver's worker is joined by the Engine.
    ~MainDialogSteps();
    MainDialogSteps(const MainDialogSteps&) = delete;
    MainDialogSteps& operator=(const MainDialogSteps&) = delete;

    // The dialog's window: it owns the timers and the command buttons, and is never taken for
    // the game window.
    void Attach(win::HWND window);

    // The dialog's start-up, in its order: the step state and the tallies' texts; then the
    // refresh; then the monitor and the clock's start.
    void ResetSteps();
    void StartDataFileUpdate(bool manual);
    void ArmStartTimers();

    // True for a timer of the dialog (103-110, 112); the dialog passes every tick on to default
    // processing afterwards.
    bool OnTimer(win::UINT_PTR id);
    // kRefreshDoneMessage: the buttons come back.
    void OnRefreshDone(win::WPARAM outcome);

    // The buttons.
    void OnAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    // The options closed with OK: during auto-play the play-time limit is armed again for the
    // play time now chosen, counted from now.
    void OnSettingsChanged();

    // Cancels and joins the refresh worker; the dialog calls it as it closes, while its window
    // still exists.
    void Stop();

    GameScreen& Screen() { return m_gameScreen; }
    bool ReadyForStep() const { return m_readyForStep; }

  private:
    void TrayTick();
    void MonitorTick();
    void AutoPlayTick();
    void PlayTimeTick();
    void ClockTick();
    void ClockStartTick();
    void KeepInFrontTick();
    void DeferredHintTick();
    void DeferredPlayTick();

    void MonitorStep();
    void AutoPlayStep();
    // Switches auto-play off when it is on; never on.
    void StopAutoPlay();
    void ArmPlayTimeTimer();
    void UpdateScores(const FlagString& flags);
    void DisableButtons();
    void EnableButtons();

    void Arm(win::UINT_PTR id, win::UINT interval);
    void Kill(win::UINT_PTR id);

    StepView& m_view;
    win::HWND m_window = nullptr;
    Engine m_engine;
    GameScreen m_gameScreen;
    bool m_manualUpdate = false;
    bool m_clockEnabled = false;
    bool m_readyForStep = true;
    // Counts from the last switch-on of auto-play.
    ElapsedClock m_autoPlayStart;
    // Uses m_gameScreen, so it goes first.
    DataRefreshWorker m_updateWorker;
};
