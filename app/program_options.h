// The "Program options" dialog: the eight settings as its controls hold them, the rules that tie
// the controls together, the saving of them, and the dialog itself.
#pragma once

#include "ui/ui.h"

inline constexpr int kOptionsDialog = 130;

// The dialog's controls' values. The play time is the list's selection (-1: none).
struct ProgramOptionValues {
    bool alwaysOnTop = false;
    bool alwaysHint = false;
    bool minimizeToTray = false;
    bool alwaysPlayAgain = false;
    bool playSoundOnStart = false;
    ui::CString soundFile;
    int playSpeed = 0;
    int playTime = -1;
};

// The controls as the settings globals fill them. A play speed out of range is shown as 2 and
// made 2 in g_playSpeed too; a play time outside the list selects nothing.
ProgramOptionValues OptionsFromSettings();
// What the Default button puts into the controls.
ProgramOptionValues DefaultOptions();

// Unticking "Always play again" selects "Never Stop"; ticking it keeps the selection.
void SetAlwaysPlayAgain(ProgramOptionValues& values, bool ticked);
// Any play-time choice turns always-play-again on.
void ChoosePlayTime(ProgramOptionValues& values, int index);
// The play-time list follows "Always play again"; the sound file and its two buttons follow
// "Play sound on startup".
inline bool PlayTimeEnabled(const ProgramOptionValues& values) {
    return values.alwaysPlayAgain;
}
inline bool SoundFileEnabled(const ProgramOptionValues& values) {
    return values.playSoundOnStart;
}

// The caption of the play-speed group box.
ui::CString PlaySpeedCaption(int speed);

// Puts the values into the settings globals as reading them back from the file would, for a run
// whose settings file could not be written.
void ApplyOptions(const ProgramOptionValues& values);

class CProgramOptions : public ui::CDialog {
  public:
    CProgramOptions();

    void DoDataExchange(ui::CDataExchange* dx) override;
    win::BOOL OnInitDialog() override;
    void OnOK() override;
    // Pulls the controls into the members and writes all eight settings to the settings file;
    // false when any write failed.
    bool SaveSettings();

    // After OK: whether the settings file took the values (otherwise they are already in the
    // settings globals for this run, and reading the file back would lose them).
    bool Saved() const { return m_saved; }

  protected:
    void OnDefault();
    void OnHScroll(win::UINT code, win::UINT position, ui::CScrollBar* scrollBar);
    void OnPlaySoundOnStartClicked();
    void OnPlaySound();
    void OnBrowseSound();
    void OnAlwaysPlayAgainClicked();
    void OnPlayTimeChanged();

    DECLARE_MESSAGE_MAP()

  private:
    void LoadFromSettings();
    // Puts the values into the members and the controls, with the enabled states they imply.
    void Show(const ProgramOptionValues& values);
    // The controls' values, pulled into the members first.
    ProgramOptionValues Values();
    void ShowSpeedCaption();

    ui::CButton m_browseButton;
    ui::CButton m_playButton;
    ui::CSliderCtrl m_speedSlider;
    ui::CComboBox m_playTimeList;
    win::BOOL m_alwaysOnTop = win::FALSE;
    win::BOOL m_alwaysHint = win::FALSE;
    win::BOOL m_minimizeToTray = win::FALSE;
    win::BOOL m_alwaysPlayAgain = win::FALSE;
    win::BOOL m_playSoundOnStart = win::FALSE;
    ui::CString m_soundFile;
    bool m_saved = false;
};
