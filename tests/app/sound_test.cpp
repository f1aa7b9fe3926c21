// The start sound: where its file is looked for, and what is not played.
#include "app/sound.h"

#include <gtest/gtest.h>

#include <string>

#include "app/paths.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "support/program_folder.h"
#include "win/win.h"

namespace {

using SoundTest = ProgramFolderTest;

TEST_F(SoundTest, ANameIsPlayedFromTheProgramsFolderAndAFullPathAsItIs) {
    dir_.Write("Wenmark.wav", "RIFF");
    EXPECT_TRUE(PlaySoundFile("Wenmark.wav"));
    EXPECT_TRUE(PlaySoundFile("/elsewhere/ding.wav"));
    const std::vector<desktop::Sound> sounds = desktop::Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, dir_.File("Wenmark.wav"));
    EXPECT_EQ(sounds[0].flags, win::SND_ASYNC);
    EXPECT_TRUE(sounds[0].fileExists);
    EXPECT_EQ(sounds[1].name, "/elsewhere/ding.wav");
    // A missing file is still played: the system's default sound is heard instead.
    EXPECT_TRUE(sounds[1].systemDefault);
}

TEST_F(SoundTest, EmptyAndOverLongNamesPlayNothing) {
    EXPECT_FALSE(PlaySoundFile(""));
    EXPECT_FALSE(PlaySoundFile(nullptr));
    EXPECT_FALSE(PlaySoundFile(std::string(kLongestPath, 's').c_str()));
    EXPECT_TRUE(desktop::Sounds().empty());
}

}  // namespace
