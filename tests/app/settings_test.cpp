// The settings file: what each ini content gives the settings globals, and CConfig's own rules.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/config.h"
#include "app/paths.h"
#include "desktop/desktop.h"
#include "screen/program_state.h"
#include "support/program_folder.h"

namespace {

// Snapshot of the eight settings globals. Its member order is the order used by Current, kDefaults
// and every expected value in kIniCases, so adding a setting means adding it in the same place in
// all of them.
struct Globals {
    int playSpeed;
    bool alwaysHint;
    bool minimizeToTray;
    bool alwaysOnTop;
    bool alwaysPlayAgain;
    int playTime;
    bool playSoundOnStart;
    std::string soundFile;
};

// The brace list fills the members by position, so it must stay in the struct's member order or
// two values of the same type would be compared against each other's expectations.
Globals Current() {
    return {g_playSpeed,       g_alwaysHint, g_minimizeToTray,   g_alwaysOnTop,
            g_alwaysPlayAgain, g_playTime,   g_playSoundOnStart, g_soundFile};
}

// Each value differs from its kDefaults counterpart (7 against 2, false against true, "scrambled"
// against "Wenmark.wav" and so on). A case that expects a default therefore passes only if
// LoadSettings actually wrote that global, not if it left it untouched.
void Scramble() {
    g_playSpeed = 7;
    g_alwaysHint = false;
    g_minimizeToTray = true;
    g_alwaysOnTop = false;
    g_alwaysPlayAgain = false;
    g_playTime = 3;
    g_playSoundOnStart = true;
    g_soundFile = "scrambled";
}

// The base fixture's SetUp runs first, then the globals are scrambled, so even the tests that do
// not scramble again start from non-default values.
class SettingsTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Scramble();
    }
};

// What LoadSettings leaves in the globals when the file is missing, empty or refused, in Globals
// member order.
constexpr Globals kDefaults{2, true, false, true, true, 6, false, "Wenmark.wav"};

struct IniCase {
    const char* name;
    const char* ini;  // nullptr: no file
    Globals expected;
};

// Read together, the cases show these rules. PlaySpeed is kept only in 1..10: 0, 11 and -3 fall
// back to 2. PlayTime 3, -1 and 0 force AlwaysPlayAgain to true, while 6 and 9 keep a 0. Values
// are read as leading digits: "4x" gives 4, and "fast" gives 0, which is then out of range.
// Section and key names match without case, and "SoundFile=" without the colon is a different key.
// CRLF line ends read like LF ones.
const IniCase kIniCases[] = {
    {"missing file", nullptr, kDefaults},
    {"empty file", "", kDefaults},
    {"every key",
     "[SPEED]\r\nPlaySpeed:=10\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\n"
     "AlwaysOnTop:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n[SOUND]\r\n"
     "PlaySoundOnStart2:=1\r\nSoundFile:=/sounds/ding.wav\r\n",
     {10, false, true, false, false, 6, true, "/sounds/ding.wav"}},
    {"speed 0", "[SPEED]\nPlaySpeed:=0\n", kDefaults},
    {"speed 11", "[SPEED]\nPlaySpeed:=11\n", kDefaults},
    {"speed 1", "[SPEED]\nPlaySpeed:=1\n", {1, true, false, true, true, 6, false, "Wenmark.wav"}},
    {"negative speed", "[SPEED]\nPlaySpeed:=-3\n", kDefaults},
    {"play time 3 forces play again",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=3\n",
     {2, true, false, true, true, 3, false, "Wenmark.wav"}},
    {"play time -1 forces play again",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n",
     {2, true, false, true, true, -1, false, "Wenmark.wav"}},
    {"play time 9 is kept",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=9\n",
     {2, true, false, true, false, 9, false, "Wenmark.wav"}},
    {"any non-zero is true",
     "[GENERAL]\nAlwaysHint:=5\nMinimizeToTray:=-2\n",
     {2, true, true, true, true, 6, false, "Wenmark.wav"}},
    {"non-numeric values read as 0",
     "[SPEED]\nPlaySpeed:=fast\n[GENERAL]\nAlwaysHint:=yes\n[AUTO-PLAY]\nPlayTime:=never\n"
     "AlwaysPlayAgain:=on\n",
     {2, false, false, true, true, 0, false, "Wenmark.wav"}},
    {"digits then text",
     "[SPEED]\nPlaySpeed:=4x\n",
     {4, true, false, true, true, 6, false, "Wenmark.wav"}},
    {"names without case, keys without colon are others",
     "[speed]\nplayspeed:=5\n[SOUND]\nSoundFile=other.wav\n",
     {5, true, false, true, true, 6, false, "Wenmark.wav"}},
    {"empty sound file", "[SOUND]\nSoundFile:=\n", {2, true, false, true, true, 6, false, ""}},
};

// The file is removed before each case so a case with a null ini really has no file. The globals
// are scrambled again so values left by the previous case cannot satisfy this one's expectations.
TEST_F(SettingsTest, IniContentsGiveTheGlobals) {
    for (const IniCase& c : kIniCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_.File("Wenmark.ini"));
        if (c.ini) dir_.Write("Wenmark.ini", c.ini);
        Scramble();
        LoadSettings();
        const Globals got = Current();
        EXPECT_EQ(got.playSpeed, c.expected.playSpeed);
        EXPECT_EQ(got.alwaysHint, c.expected.alwaysHint);
        EXPECT_EQ(got.minimizeToTray, c.expected.minimizeToTray);
        EXPECT_EQ(got.alwaysOnTop, c.expected.alwaysOnTop);
        EXPECT_EQ(got.alwaysPlayAgain, c.expected.alwaysPlayAgain);
        EXPECT_EQ(got.playTime, c.expected.playTime);
        EXPECT_EQ(got.playSoundOnStart, c.expected.playSoundOnStart);
        EXPECT_EQ(got.soundFile, c.expected.soundFile);
    }
}

// With no settings file, loading falls back to defaults without creating the file.
TEST_F(SettingsTest, LoadingWritesNothing) {
    LoadSettings();
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Wenmark.ini")));
}

// The config's file is Wenmark.ini in the program's folder. Values are written through one
// instance and read back through fresh ones, so they come from the file itself. A negative number
// and a value with a space survive the round trip, and a key that is absent returns the given
// default.
TEST_F(SettingsTest, ConfigReadsWhatItWrote) {
    const CConfig config;
    EXPECT_EQ(config.Path(), dir_.File("Wenmark.ini"));
    EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", -7));
    EXPECT_TRUE(config.WriteString("SOUND", "SoundFile:", "a b.wav"));
    EXPECT_EQ(CConfig().GetInt("SPEED", "PlaySpeed:", 2), -7);
    EXPECT_EQ(CConfig().GetString("SOUND", "SoundFile:", "x"), "a b.wav");
    EXPECT_EQ(CConfig().GetString("SOUND", "Missing:", "x"), "x");
}

// The stored value is 32767 characters (32766 'v' plus a 'w'), and the read returns only the first
// 32766. That is the longest value a read gives back.
TEST_F(SettingsTest, ValuesUpToTheLongestAreReadWhole) {
    const std::string value(32766, 'v');
    dir_.Write("Wenmark.ini", "[SOUND]\nSoundFile:=" + value + "w\n");
    EXPECT_EQ(CConfig().GetString("SOUND", "SoundFile:", ""), value);
}

// A program whose folder is too long for the file's path has no settings file: the defaults
// are used and nothing is written anywhere else.
TEST_F(SettingsTest, OverLongProgramFolderIsRefused) {
    // The program's own path just fits; "Wenmark.ini" is one character longer than "Tandry.exe".
    const std::string folder = "/" + std::string(kLongestPath - 12, 'd');
    // The module path is 1 + (kLongestPath - 12) + 11 = kLongestPath characters. The settings
    // path, with the 12-character "/Wenmark.ini", would be kLongestPath + 1.
    desktop::SetModulePath(folder + "/Tandry.exe");
    const CConfig config;
    // An empty path means the file is refused outright: reads return the given default, and writes
    // report failure instead of creating a file.
    EXPECT_TRUE(config.Path().empty());
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 2), 2);
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 3));
    // LoadSettings goes through the same refusal, so the globals come out as kDefaults, even
    // though SetUp scrambled them.
    LoadSettings();
    EXPECT_EQ(g_playSpeed, 2);
    EXPECT_EQ(g_soundFile, "Wenmark.wav");
}

}  // namespace
