// What the "Program options" dialog edits: the eight settings as its controls hold them, the
// rules that tie the controls together, and the saving of them. The dialog class binds these to
// its controls once the dialog framework is in place.
#pragma once

#include "ui/cstring.h"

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

// Writes all eight settings to the settings file; false when any write failed.
bool SaveOptions(const ProgramOptionValues& values);
// Puts the values into the settings globals as reading them back from the file would, for a run
// whose settings file could not be written.
void ApplyOptions(const ProgramOptionValues& values);
