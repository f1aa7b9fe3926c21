#include "app/program_options.h"

#include "app/config.h"
#include "app/settings.h"
#include "screen/program_state.h"

namespace {

constexpr int kPlayTimeChoices = kPlayTimeNeverStop + 1;

bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

ProgramOptionValues OptionsFromSettings() {
    if (!InRange(g_playSpeed, kMinPlaySpeed, kMaxPlaySpeed)) g_playSpeed = kDefaultPlaySpeed;
    return {
        .alwaysOnTop = g_alwaysOnTop,
        .alwaysHint = g_alwaysHint,
        .minimizeToTray = g_minimizeToTray,
        .alwaysPlayAgain = g_alwaysPlayAgain,
        .playSoundOnStart = g_playSoundOnStart,
        .soundFile = g_soundFile,
        .playSpeed = g_playSpeed,
        .playTime = InRange(g_playTime, 0, kPlayTimeChoices - 1) ? g_playTime : -1,
    };
}

ProgramOptionValues DefaultOptions() {
    return {
        .alwaysOnTop = true,
        .alwaysHint = true,
        .minimizeToTray = false,
        .alwaysPlayAgain = true,
        .playSoundOnStart = false,
        .soundFile = kDefaultSoundFile,
        .playSpeed = kDefaultPlaySpeed,
        .playTime = kPlayTimeNeverStop,
    };
}

void SetAlwaysPlayAgain(ProgramOptionValues& values, bool ticked) {
    if (values.alwaysPlayAgain && !ticked) values.playTime = kPlayTimeNeverStop;
    values.alwaysPlayAgain = ticked;
}

void ChoosePlayTime(ProgramOptionValues& values, int index) {
    values.playTime = index;
    values.alwaysPlayAgain = true;
}

ui::CString PlaySpeedCaption(int speed) {
    ui::CString caption;
    caption.Format("Play Speed        %d  ", speed);
    return caption;
}

bool SaveOptions(const ProgramOptionValues& values) {
    const CConfig config;
    const auto writeInt = [&config](const SettingKey& setting, int value) {
        return config.WriteInt(setting.section, setting.key, value);
    };
    // Every key is written even after a failure, so a file that takes some writes gets them all.
    bool saved = writeInt(kPlaySpeedSetting, values.playSpeed);
    saved &= writeInt(kAlwaysHintSetting, values.alwaysHint);
    saved &= writeInt(kMinimizeToTraySetting, values.minimizeToTray);
    saved &= writeInt(kAlwaysOnTopSetting, values.alwaysOnTop);
    saved &= writeInt(kAlwaysPlayAgainSetting, values.alwaysPlayAgain);
    saved &= writeInt(kPlayTimeSetting, values.playTime);
    saved &= writeInt(kPlaySoundOnStartSetting, values.playSoundOnStart);
    saved &= config.WriteString(kSoundFileSetting.section, kSoundFileSetting.key,
                                values.soundFile.c_str());
    return saved;
}

void ApplyOptions(const ProgramOptionValues& values) {
    g_playSpeed = InRange(values.playSpeed, kMinPlaySpeed, kMaxPlaySpeed) ? values.playSpeed
                                                                          : kDefaultPlaySpeed;
    g_alwaysHint = values.alwaysHint;
    g_minimizeToTray = values.minimizeToTray;
    g_alwaysOnTop = values.alwaysOnTop;
    g_playTime = values.playTime;
    // As reading the file back would: a play-time limit needs always-play-again.
    g_alwaysPlayAgain = values.alwaysPlayAgain || values.playTime < kPlayTimeNeverStop;
    g_playSoundOnStart = values.playSoundOnStart;
    g_soundFile = values.soundFile;
}
