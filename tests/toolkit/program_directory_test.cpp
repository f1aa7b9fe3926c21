/*
 * Checks that GetProgramDirectory keeps the module path up to and including its last '/' or '\\',
 * for paths of any length up to 32767 characters, and gives nullopt for longer ones. Each test
 * sets the module path on the simulated desktop, which is reset before and after every test so no
 * path carries over.
 */
#include "toolkit/program_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop.h"

namespace {

class ProgramDirectoryTest : public testing::Test {
  protected:
    void SetUp() override { desktop::Reset(); }
    void TearDown() override { desktop::Reset(); }
};

// A folder of that many characters, its last separator included.
std::string FolderOfLength(std::size_t length) {
    // Grows one character at a time, putting a '/' each time the length reaches a multiple of 200,
    // then closes with a final '/'; for 12 it reaches 11 characters and ends at 12.
    std::string folder = "/";
    while (folder.size() + 1 < length)
        folder += folder.size() % 200 == 0 ? '/' : 'd';
    return folder + "/";
}

// Paths around every size of buffer the lookup tries, up to the platform's longest path.
TEST_F(ProgramDirectoryTest, TheWholePathIsTakenHoweverLong) {
    const std::string program = "Tandry.exe";
    for (std::size_t length : {12u, 259u, 260u, 261u, 262u, 300u, 521u, 522u, 523u, 32767u}) {
        // For 12 the folder is FolderOfLength(2), which is just "//", so the path is
        // "//Tandry.exe".
        const std::string folder = FolderOfLength(length - program.size());
        ASSERT_EQ(folder.size() + program.size(), length);
        desktop::SetModulePath(folder + program);
        EXPECT_EQ(GetProgramDirectory(), folder) << "a path of " << length << " characters";
    }
}

TEST_F(ProgramDirectoryTest, APathLongerThanThePlatformsLongestIsNoDirectory) {
    for (std::size_t length : {32768u, 40000u}) {
        desktop::SetModulePath(FolderOfLength(length - 10) + "Tandry.exe");
        EXPECT_EQ(GetProgramDirectory(), std::nullopt) << "a path of " << length << " characters";
    }
}

TEST_F(ProgramDirectoryTest, TheFolderEndsAtTheLastSeparatorOfEitherKind) {
    struct Case {
        const char* path;
        const char* directory;
    } cases[] = {{"C:\\Games\\Tandry\\Tandry.exe", "C:\\Games\\Tandry\\"},
                 {"/opt/tandry/Tandry.exe", "/opt/tandry/"},
                 {"/opt\\mixed/Tandry.exe", "/opt\\mixed/"},
                 {"Tandry.exe", ""}};
    for (const Case& c : cases) {
        desktop::SetModulePath(c.path);
        // A bare file name gives an empty folder, not nullopt, so callers can still prefix it to
        // file names.
        EXPECT_EQ(GetProgramDirectory(), std::string(c.directory)) << c.path;
    }
}

}  // namespace
