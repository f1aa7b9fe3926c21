// The program's directory and the paths of files given relative to it.
#include "app/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop.h"

namespace {

// Each test starts on a freshly reset simulated desktop.
class PathsTest : public ::testing::Test {
  protected:
    void SetUp() override { desktop::Reset(); }
    // Clears the module path so that later tests do not resolve paths against the folder set here.
    void TearDown() override { desktop::SetModulePath(""); }
};

TEST_F(PathsTest, ModuleDirIsTheProgramsFolderWithoutSeparator) {
    desktop::SetModulePath("/prog/app.exe");
    EXPECT_EQ(GetModuleDir(), "/prog");
    // With the root as the only separator, the directory is empty rather than "/"; a bare file
    // name gives an empty directory too.
    desktop::SetModulePath("/app.exe");
    EXPECT_EQ(GetModuleDir(), "");
    desktop::SetModulePath("app.exe");
    EXPECT_EQ(GetModuleDir(), "");
    // A folder name of 40000 characters also yields an empty directory.
    desktop::SetModulePath("/" + std::string(40000, 'p') + "/app.exe");
    EXPECT_EQ(GetModuleDir(), "");
}

struct PathCase {
    const char* base;
    const char* path;
    const char* expected;
};

TEST(MakeAbsolutePath, KeepsAbsolutePathsAndPutsOthersInTheBase) {
    // Absolute paths are returned unchanged, and others get exactly one separator after the base.
    // An empty base still gives a leading "/", a null path is treated like an empty one, and ".."
    // is kept as written.
    const PathCase cases[] = {
        {"/prog", "sounds/a.wav", "/prog/sounds/a.wav"},
        {"/prog", "/x/b.wav", "/x/b.wav"},
        {"/prog", "a.wav", "/prog/a.wav"},
        {"/prog/", "a.wav", "/prog/a.wav"},
        // Only the base is made tidy; the path's own separators stay as written.
        {"\\prog\\\\sub//", "sounds//a.wav", "/prog/sub/sounds//a.wav"},
        {"//prog", "a\\b.wav", "/prog/a\\b.wav"},
        {"prog", "a.wav", "prog/a.wav"},
        {"", "a.wav", "/a.wav"},
        {"/prog", "", "/prog/"},
        {"/prog", nullptr, "/prog/"},
        {"/prog", "../up.wav", "/prog/../up.wav"},
    };
    for (const PathCase& c : cases) {
        // Null is printed as "(null)" so that it is never appended to a std::string.
        SCOPED_TRACE(std::string(c.base) + " + " + (c.path ? c.path : "(null)"));
        EXPECT_EQ(MakeAbsolutePath(c.base, c.path), c.expected);
    }
}

TEST(MakeAbsolutePath, RefusesResultsLongerThanThePlatformOpens) {
    // Worked numbers: this base is kLongestPath - 8 characters. "a.wav" adds 6 with its separator,
    // giving kLongestPath - 2. "abc.wav" reaches exactly kLongestPath and is accepted, while
    // "abcd.wav" would be kLongestPath + 1 and yields "".
    const std::string base =
        "/" + std::string(kLongestPath - 9, 'b');  // kLongestPath - 7 with its separator
    EXPECT_EQ(MakeAbsolutePath(base, "a.wav").size(), kLongestPath - 2);
    EXPECT_EQ(MakeAbsolutePath(base, "abc.wav").size(), kLongestPath);
    EXPECT_EQ(MakeAbsolutePath(base, "abcd.wav"), "");
    const std::string longest = "/" + std::string(kLongestPath - 1, 'a');
    // An absolute path of exactly kLongestPath characters is kept; one character more is refused
    // with "".
    EXPECT_EQ(MakeAbsolutePath("/prog", longest.c_str()), longest);
    EXPECT_EQ(MakeAbsolutePath("/prog", (longest + "a").c_str()), "");
}

}  // namespace
