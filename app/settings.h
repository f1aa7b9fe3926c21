// The settings of "Wenmark.ini": their sections, keys and defaults, and the loading of them into
// the settings globals (screen/program_state.h). Only the options dialog writes the file.
#pragma once

struct SettingKey {
    const char* section;
    const char* key;  // the colon is part of the name
};

inline constexpr SettingKey kPlaySpeedSetting{"SPEED", "PlaySpeed:"};
inline constexpr SettingKey kAlwaysHintSetting{"GENERAL", "AlwaysHint:"};
inline constexpr SettingKey kMinimizeToTraySetting{"GENERAL", "MinimizeToTray:"};
inline constexpr SettingKey kAlwaysOnTopSetting{"GENERAL", "AlwaysOnTop:"};
inline constexpr SettingKey kAlwaysPlayAgainSetting{"AUTO-PLAY", "AlwaysPlayAgain:"};
inline constexpr SettingKey kPlayTimeSetting{"AUTO-PLAY", "PlayTime:"};
inline constexpr SettingKey kPlaySoundOnStartSetting{"SOUND", "PlaySoundOnStart2:"};
inline constexpr SettingKey kSoundFileSetting{"SOUND", "SoundFile:"};

inline constexpr int kDefaultPlaySpeed = 2;
inline constexpr int kMinPlaySpeed = 1;
inline constexpr int kMaxPlaySpeed = 10;
// The play-time index that sets no limit ("Never Stop").
inline constexpr int kPlayTimeNeverStop = 6;
inline constexpr char kDefaultSoundFile[] = "Wenmark.wav";

// Reads the eight settings into their globals; a missing file or key gives its default. A play
// speed outside 1-10 becomes 2, and a play-time limit turns always-play-again on.
void LoadSettings();
