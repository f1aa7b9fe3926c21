/*
 * Reads the seven numeric settings through one table of keys, defaults and globals, then the sound
 * file name, and then corrects values that break the dialog's rules.
 */
#include "app/settings.h"

#include <array>
#include <variant>

#include "app/config.h"
#include "screen/program_state.h"

namespace {

struct NumberSetting {
    SettingKey key;
    int defaultValue;
    std::variant<int*, bool*> global;  // a bool is true for any value but 0
};

// In the order they are read.
const std::array<NumberSetting, 7> kNumberSettings{{
    {kPlaySpeedSetting, kDefaultPlaySpeed, &g_playSpeed},
    {kAlwaysHintSetting, 1, &g_alwaysHint},
    {kMinimizeToTraySetting, 0, &g_minimizeToTray},
    {kAlwaysOnTopSetting, 1, &g_alwaysOnTop},
    {kAlwaysPlayAgainSetting, 1, &g_alwaysPlayAgain},
    {kPlayTimeSetting, kPlayTimeNeverStop, &g_playTime},
    {kPlaySoundOnStartSetting, 0, &g_playSoundOnStart},
}};

struct StoreSetting {
    int value;
    void operator()(int* global) const { *global = value; }
    void operator()(bool* global) const { *global = value != 0; }
};

}  // namespace

void LoadSettings() {
    const CConfig config;
    for (const NumberSetting& setting : kNumberSettings) {
        const int value = config.GetInt(setting.key.section, setting.key.key, setting.defaultValue);
        // std::visit picks the int or bool overload from the pointer the table holds, so a stored
        // AlwaysHint of 5 becomes true.
        std::visit(StoreSetting{value}, setting.global);
    }
    g_soundFile =
        config.GetString(kSoundFileSetting.section, kSoundFileSetting.key, kDefaultSoundFile);

    // This check runs after the loop because the file may hold any number: 0 or 11 becomes 2.
    if (g_playSpeed < kMinPlaySpeed || g_playSpeed > kMaxPlaySpeed) g_playSpeed = kDefaultPlaySpeed;
    // A play time below Never Stop is a limit, and a limit implies always-play-again, as choosing
    // a play time does in the dialog. For example, PlayTime 3 with AlwaysPlayAgain 0 turns it on.
    // A play time above 6 is left alone.
    if (g_playTime < kPlayTimeNeverStop && !g_alwaysPlayAgain) g_alwaysPlayAgain = true;
}
