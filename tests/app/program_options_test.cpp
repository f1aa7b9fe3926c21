/*
 * Exercises the program options through the values the dialog edits and the settings file it
 * writes. ApplyOptions puts a ProgramOptionValues into the globals, and OptionsFromSettings reads
 * the globals back into one, correcting some values on the way. Pressing OK in CProgramOptions
 * writes Wenmark.ini in the program folder, and LoadSettings reads that file into the globals.
 * Each dialog here runs modally while a Script presses its keys. A round trip is therefore apply,
 * OK, apply something else, load, then compare.
 */
#include "app/program_options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings.h"
#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/program_state.h"
#include "support/program_folder.h"
#include "ui/ui_fixture.h"

namespace {

// Compares all eight fields, so a round trip that loses any single setting fails the check.
bool operator==(const ProgramOptionValues& a, const ProgramOptionValues& b) {
    return a.alwaysOnTop == b.alwaysOnTop && a.alwaysHint == b.alwaysHint &&
           a.minimizeToTray == b.minimizeToTray && a.alwaysPlayAgain == b.alwaysPlayAgain &&
           a.playSoundOnStart == b.playSoundOnStart && a.soundFile == b.soundFile &&
           a.playSpeed == b.playSpeed && a.playTime == b.playTime;
}

// Values unlike any a test saves.
ProgramOptionValues Scrambled() {
    // Applied between the save and the load, so a field that the load failed to restore shows up
    // as a mismatch against the saved value.
    ProgramOptionValues values = DefaultOptions();
    values.alwaysOnTop = false;
    values.soundFile = "x.wav";
    values.playSpeed = 9;
    values.playTime = 3;
    return values;
}

class ProgramOptions : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        resources::Install();
    }

    // The person opens the options dialog on the settings as they are and presses OK; whether
    // the settings file took them.
    static bool SavedThroughTheDialog() {
        // The script's Return press runs once the modal dialog is up, which makes DoModal return
        // IDOK. Saved then tells whether the file was written.
        CProgramOptions options;
        Script script;
        script.Then([] { user::Press(win::VK_RETURN); });
        EXPECT_EQ(options.DoModal(), win::IDOK);
        return options.Saved();
    }
};

TEST_F(ProgramOptions, EverySettingRoundTripsThroughTheSettingsFile) {
    // One choice flips every flag from its default and uses speed 10 with play time 0. Another
    // uses speed 1, play time 6 and an empty sound file. The defaults come last.
    const ProgramOptionValues choices[] = {
        {.alwaysOnTop = false,
         .alwaysHint = false,
         .minimizeToTray = true,
         .alwaysPlayAgain = true,
         .playSoundOnStart = true,
         .soundFile = "C:\\sounds\\ding.wav",
         .playSpeed = 10,
         .playTime = 0},
        {.alwaysOnTop = true,
         .alwaysHint = true,
         .minimizeToTray = false,
         .alwaysPlayAgain = false,
         .playSoundOnStart = false,
         .soundFile = "",
         .playSpeed = 1,
         .playTime = 6},
        DefaultOptions(),
    };
    for (const ProgramOptionValues& chosen : choices) {
        ApplyOptions(chosen);
        // Stops the loop on a failed save, since otherwise the load would compare against a stale
        // file.
        ASSERT_TRUE(SavedThroughTheDialog());
        ApplyOptions(Scrambled());
        LoadSettings();
        EXPECT_TRUE(OptionsFromSettings() == chosen) << chosen.soundFile;
    }
    // A first OK creates the file with all eight keys.
    const std::string ini = *dir_.Read("Wenmark.ini");
    // The last choice saved is DefaultOptions, so the file holds the default values for every key.
    for (const char* key :
         {"PlaySpeed:=2", "AlwaysHint:=1", "MinimizeToTray:=0", "AlwaysOnTop:=1",
          "AlwaysPlayAgain:=1", "PlayTime:=6", "PlaySoundOnStart2:=0", "SoundFile:=Wenmark.wav"})
        EXPECT_NE(ini.find(key), std::string::npos) << key;
}

TEST_F(ProgramOptions, AnOutOfRangeSpeedShowsAsTwoAndAPlayTimeOutsideTheListAsNoSelection) {
    // Speed 12 is out of range: it is reported as 2, and g_playSpeed itself is overwritten. Speed
    // 10, the top of the range, is kept.
    g_playSpeed = 12;
    EXPECT_EQ(OptionsFromSettings().playSpeed, 2);
    EXPECT_EQ(g_playSpeed, 2);
    g_playSpeed = 10;
    EXPECT_EQ(OptionsFromSettings().playSpeed, 10);
    // Play times below 0 or above 6 all come back as -1.
    for (const int playTime : {-1, 7, 1000}) {
        g_playTime = playTime;
        EXPECT_EQ(OptionsFromSettings().playTime, -1) << playTime;
    }
    // No selection is written as the list's -1; reading it back forces always-play-again on.
    g_playTime = -1;
    // Starts with always-play-again off, to show that loading the saved -1 switches it on.
    g_alwaysPlayAgain = false;
    ASSERT_TRUE(SavedThroughTheDialog());
    LoadSettings();
    EXPECT_EQ(g_playTime, -1);
    EXPECT_TRUE(g_alwaysPlayAgain);
}

TEST_F(ProgramOptions, NeverStopAndAlwaysPlayAgainInterlock) {
    ProgramOptionValues values = DefaultOptions();
    // Choosing a limit ticks always-play-again.
    ChoosePlayTime(values, 2);
    EXPECT_TRUE(values.alwaysPlayAgain);
    EXPECT_EQ(values.playTime, 2);

    // Unticking the box moves the play time to 6, Never Stop, and disables the list. Ticking it
    // again keeps 6 and enables the list.
    SetAlwaysPlayAgain(values, false);
    EXPECT_EQ(values.playTime, 6);
    EXPECT_FALSE(PlayTimeEnabled(values));
    SetAlwaysPlayAgain(values, true);
    EXPECT_EQ(values.playTime, 6);
    EXPECT_TRUE(PlayTimeEnabled(values));

    // Ticking an already ticked box changes no selection.
    ChoosePlayTime(values, 4);
    SetAlwaysPlayAgain(values, true);
    EXPECT_EQ(values.playTime, 4);

    values.alwaysPlayAgain = false;
    // Choosing a time while the box is unticked ticks it.
    ChoosePlayTime(values, 3);
    EXPECT_TRUE(values.alwaysPlayAgain);

    // Sound on start is off in the defaults, so the sound file cannot be edited. The speed caption
    // pads the number with fixed spaces on both sides.
    EXPECT_FALSE(SoundFileEnabled(DefaultOptions()));
    EXPECT_EQ(PlaySpeedCaption(2), "Play Speed        2  ");
}

TEST_F(ProgramOptions, DefaultsTouchNeitherTheFileNorTheGlobals) {
    // The globals are first set to values unlike the defaults, so that DefaultOptions cannot pass
    // by merely reading them.
    ApplyOptions(Scrambled());
    const ProgramOptionValues before = OptionsFromSettings();
    EXPECT_TRUE(DefaultOptions() == (ProgramOptionValues{.alwaysOnTop = true,
                                                         .alwaysHint = true,
                                                         .minimizeToTray = false,
                                                         .alwaysPlayAgain = true,
                                                         .playSoundOnStart = false,
                                                         .soundFile = "Wenmark.wav",
                                                         .playSpeed = 2,
                                                         .playTime = 6}));
    // The globals are unchanged, and no settings file was created.
    EXPECT_TRUE(OptionsFromSettings() == before);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Wenmark.ini")));
}

TEST_F(ProgramOptions, AFileThatCannotBeWrittenReportsAndTheValuesStillApply) {
    // The module lies in a folder that does not exist, so the settings file beside it cannot be
    // written.
    desktop::SetModulePath(dir_.File("missing/Tandry.exe"));
    ProgramOptionValues values = DefaultOptions();
    values.playSpeed = 7;
    ChoosePlayTime(values, 1);
    ApplyOptions(values);
    EXPECT_FALSE(SavedThroughTheDialog());
    values.alwaysPlayAgain = false;  // as a file read back would not keep it
    // Even with the box turned off, applying play time 1 leaves g_alwaysPlayAgain on, next to
    // speed 7.
    ApplyOptions(values);
    EXPECT_EQ(g_playSpeed, 7);
    EXPECT_EQ(g_playTime, 1);
    EXPECT_TRUE(g_alwaysPlayAgain);
}

// People compare and edit the settings file by hand: OK writes its sections and keys in one
// fixed order, each key under its section.
TEST_F(ProgramOptions, OkWritesTheSettingsFileInItsFixedOrder) {
    CProgramOptions options;
    Script script;
    script.Then([] { user::Press(win::VK_RETURN); });
    ASSERT_EQ(options.DoModal(), win::IDOK);
    // The expected text has CRLF line ends and a blank line between sections, and none after the
    // last section.
    EXPECT_EQ(*dir_.Read("Wenmark.ini"),
              "[SPEED]\r\nPlaySpeed:=2\r\n\r\n"
              "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Wenmark.wav\r\n");
}

// The speed slider goes from 1 to 10 under the user's keys, its group box names the speed it
// shows, and OK writes it. The two sound buttons show their icons.
TEST_F(ProgramOptions, TheSpeedSliderShowsItsSpeedAndStopsAtTen) {
    // The dialog must put on its two sound buttons exactly the handles held in these globals.
    g_browseIcon = win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(134));
    g_playSoundIcon = win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(133));
    CProgramOptions options;
    const auto item = [&](int id) { return probe::Control(options.m_hWnd, id); };
    Script script;
    script.Then([&] {
        EXPECT_EQ(win::SendMessageA(item(1037), win::BM_GETIMAGE, win::IMAGE_ICON, 0),
                  reinterpret_cast<win::LRESULT>(g_browseIcon));
        EXPECT_EQ(win::SendMessageA(item(1036), win::BM_GETIMAGE, win::IMAGE_ICON, 0),
                  reinterpret_cast<win::LRESULT>(g_playSoundIcon));
        const win::RECT slider = probe::ScreenRect(item(1045));
        user::Click(slider.left + 2, (slider.top + slider.bottom) / 2);  // a page towards fast
    });
    script.Then([&] {
        // The slider started at the default speed 2; the click paged it down one to 1.
        EXPECT_EQ(probe::Text(item(1001)), "Play Speed        1  ");
        user::Press(win::VK_RIGHT);
        user::Press(win::VK_RIGHT);
    });
    script.Then([&] {
        // Two Right presses move 1 to 3.
        EXPECT_EQ(probe::Text(item(1001)), "Play Speed        3  ");
        // Twelve presses from 3 would pass 15; the caption checked next shows that the slider
        // stops at 10.
        for (int i = 0; i < 12; ++i)
            user::Press(win::VK_RIGHT);
    });
    script.Then([&] {
        EXPECT_EQ(probe::Text(item(1001)), "Play Speed        10  ");
        user::Press(win::VK_RETURN);
    });
    // DoModal runs the script's steps in order. After OK, LoadSettings reads the saved 10 back
    // from the file.
    ASSERT_EQ(options.DoModal(), win::IDOK);
    LoadSettings();
    EXPECT_EQ(g_playSpeed, 10);
}

}  // namespace
