// The companion's start as its entry point runs it: what the settings file asks of the dialog,
// and the buttons given back before the knowledge files are loaded, whatever the refresh does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_dialog.h"
#include "companion_at_work.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"

namespace {

constexpr int kCommandButtons[] = {kAutoPlayButton, kShowHintButton, kPlayHintButton,
                                   kCollapseButton};

struct StartSettings {
    const char* name;
    const char* ini;
    bool topmost;
    const char* sound;  // played from the program's folder; null for none
};

class StartSettingsTest : public CompanionAtWork,
                          public testing::WithParamInterface<StartSettings> {};

TEST_P(StartSettingsTest, TheDialogStaysOnTopAndPlaysTheStartSoundAsTheSettingsSay) {
    const StartSettings& c = GetParam();
    WriteSettings(c.ini);
    Run([&] {
        EXPECT_EQ(probe::Topmost(Dialog().m_hWnd), c.topmost);
        if (c.topmost) {
            EXPECT_EQ(win::GetForegroundWindow(), Dialog().m_hWnd);
        }
        const std::vector<desktop::Sound> sounds = desktop::Sounds();
        if (!c.sound) {
            EXPECT_TRUE(sounds.empty());
            return;
        }
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].name, dir_.File(c.sound));
        EXPECT_EQ(sounds[0].flags, win::SND_ASYNC);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartSettingsTest,
    testing::Values(
        StartSettings{"NoFile", "", true, nullptr},
        StartSettings{"NotOnTop", "[GENERAL]\nAlwaysOnTop:=0\n", false, nullptr},
        StartSettings{"Sound", "[SOUND]\nPlaySoundOnStart2:=1\n", true, "Wenmark.wav"},
        StartSettings{"OwnSound", "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=gong.wav\n", true,
                      "gong.wav"},
        StartSettings{"NoSoundFile", "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n", true, nullptr},
        StartSettings{"SoundOff", "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=gong.wav\n", true,
                      nullptr}),
    [](const testing::TestParamInfo<StartSettings>& info) { return std::string(info.param.name); });

// A run starts with the program's icon on its dialog, no tallies and no elapsed time.
TEST_F(CompanionAtWork, TheDialogStartsWithItsIconAndTalliesOfNothing) {
    Run([&] {
        const win::HICON icon = ui::AfxGetApp()->LoadIcon(kProgramIcon);
        EXPECT_EQ(Dialog().GetIcon(true), icon);
        EXPECT_EQ(Dialog().GetIcon(false), icon);
        EXPECT_EQ(Status(kGamesSlot), "Games: 0");
        EXPECT_EQ(Status(kHiScoreSlot), "HiScore: 0");
        EXPECT_EQ(Status(kTokensSlot), "Tokens: 0");
        EXPECT_EQ(Status(kElapsedSlot), "");
    });
}

enum class Refresh { FirstRun, NoWorker, NoProgramFolder };

class ButtonsAtStart : public CompanionAtWork, public testing::WithParamInterface<Refresh> {};

// The refresh disables the four buttons and gives them back as soon as its downloads are over:
// loading the knowledge files takes longer (400 ms of waits alone), and the buttons do not wait
// for it. Also without a refresh worker, and without a program folder to refresh.
TEST_P(ButtonsAtStart, ComeBackBeforeTheKnowledgeFilesAreLoaded) {
    if (GetParam() == Refresh::NoWorker) desktop::FailNextThreadStart();
    if (GetParam() == Refresh::NoProgramFolder) {
        // Longer than any folder the program can name.
        desktop::SetModulePath(dir_.File(std::string(33'000, 'q') + "/Tandry.exe"));
    }
    Run([&] {
        for (const int id : kCommandButtons)
            EXPECT_TRUE(Enabled(id)) << id;
    });
}

std::string RefreshName(const testing::TestParamInfo<Refresh>& info) {
    constexpr const char* kNames[] = {"FirstRun", "NoWorker", "NoProgramFolder"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Refreshes, ButtonsAtStart,
                         testing::Values(Refresh::FirstRun, Refresh::NoWorker,
                                         Refresh::NoProgramFolder),
                         RefreshName);

}  // namespace
