/*
 * Tests the lookup of picture names in mps.txt, a text file of name:hash lines. ReadMatchingLine
 * hands back the nth line only when it contains a given text. FindPictureName returns what stands
 * before the first colon of the first line holding both the hash and a colon; with its flag set,
 * it reads no further than the first line without "0x". Other cases cover a file rewritten between
 * lookups, even with unchanged time and size, a file above the size cap, and program folders
 * reached by deep or overlong paths. The last test checks FindPictureName against a line-by-line
 * walk on random files.
 */
#include "screen/picture_names.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "desktop/desktop.h"
#include "support/program_folder.h"

namespace {

class PictureNamesTest : public ProgramFolderTest {
  protected:
    // Writes mps.txt into dir_, the folder the lookups read, as the removal and resizing of
    // dir_.File("mps.txt") in later tests shows.
    void WriteNames(const std::string& text) { dir_.Write("mps.txt", text); }
};

TEST_F(PictureNamesTest, ReadMatchingLineStepsThroughTheFile) {
    WriteNames("forest:0x0000abcd\r\nharbour:0x00001234 0x00005678\n\nlast:0x99999999");
    ui::CString line;
    EXPECT_TRUE(ReadMatchingLine("mps.txt", 1, "0x", line));
    EXPECT_EQ(line, "forest:0x0000abcd");
    EXPECT_TRUE(ReadMatchingLine("mps.txt", 2, "5678", line));
    EXPECT_FALSE(ReadMatchingLine("mps.txt", 3, "0x", line));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(ReadMatchingLine("mps.txt", 4, "0x", line));
    EXPECT_FALSE(ReadMatchingLine("mps.txt", 5, "0x", line));
    EXPECT_FALSE(ReadMatchingLine("mps.txt", 0, "0x", line));
    EXPECT_FALSE(ReadMatchingLine("missing.txt", 1, "", line));
}

// One parameter case. name becomes the test's name, and picture is the expected result, nullopt
// where nothing is named.
struct Lookup {
    const char* name;
    std::string file;
    std::string hash;
    bool stopAtLineWithoutHash;
    std::optional<std::string> picture;
};

class PictureLookups : public PictureNamesTest, public testing::WithParamInterface<Lookup> {};

TEST_P(PictureLookups, FindTheFirstLineWithTheHashAndAColon) {
    const Lookup& c = GetParam();
    WriteNames(c.file);
    EXPECT_EQ(FindPictureName(c.hash, c.stopAtLineWithoutHash), c.picture);
}

// harbour's second hash follows a comma. The comment line has no "0x" and stands before castle, so
// castle is found only when lookups do not stop there.
const std::string kNames =
    "forest:0x0000abcd\r\n"
    "harbour:0x00001234,0x00005678\r\n"
    "a comment line\r\n"
    "castle:0x0badf00d\r\n";

// LineWithoutColon shows that a line holding the hash but no colon names nothing.
// NameIsBeforeTheFirstColon shows that the name ends at the first of several colons.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureLookups,
    testing::Values(
        Lookup{"FirstLine", kNames, "0x0000abcd", true, "forest"},
        Lookup{"SecondHashOfALine", kNames, "0x00005678", true, "harbour"},
        Lookup{"AllLinesReadPastAComment", kNames, "0x0badf00d", false, "castle"},
        Lookup{"HashLinesStopAtAComment", kNames, "0x0badf00d", true, std::nullopt},
        Lookup{"UnknownHash", kNames, "0x00000001", false, std::nullopt},
        Lookup{"LineWithoutColon", "forest 0x0000abcd\n", "0x0000abcd", false, std::nullopt},
        Lookup{"NameIsBeforeTheFirstColon", "a:b:0x0000abcd\n", "0x0000abcd", true, "a"},
        Lookup{"EmptyFile", "", "0x0000abcd", false, std::nullopt}),
    [](const testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

// Each write changes the content, so the file kept from the last lookup must be read again. After
// removal the result is nothing, not the name read before.
TEST_F(PictureNamesTest, AChangedFileIsReadAgainAndAMissingOneNamesNothing) {
    WriteNames("forest:0x0000abcd\n");
    EXPECT_EQ(FindPictureName("0x0000abcd", false), "forest");
    WriteNames("woods:0x0000abcd\nsea:0x00000002\n");
    EXPECT_EQ(FindPictureName("0x0000abcd", false), "woods");
    std::filesystem::remove(dir_.File("mps.txt"));
    EXPECT_EQ(FindPictureName("0x0000abcd", false), std::nullopt);
}

// On a file system whose clock moves in coarse steps, a rewrite soon after a lookup keeps the
// file's time; one of the same size is seen all the same.
TEST_F(PictureNamesTest, ARewriteWithTheSameTimeAndSizeIsSeen) {
    // Every rewrite gets this same time. "woods_" has as many letters as "forest", so time and
    // size stay equal on all three passes and only the content differs.
    const auto written = std::filesystem::file_time_type::clock::now();
    for (const std::string name : {"forest", "woods_", "forest"}) {
        WriteNames(name + ":0x0000abcd\n");
        std::filesystem::last_write_time(dir_.File("mps.txt"), written);
        EXPECT_EQ(FindPictureName("0x0000abcd", true), name);
    }
}

TEST_F(PictureNamesTest, AFileAboveTheCapNamesNothing) {
    WriteNames("forest:0x0000abcd\n");
    // Resizing pads the file with zero bytes. At exactly the cap the file is still read; one byte
    // more and neither function reads it.
    std::filesystem::resize_file(dir_.File("mps.txt"), kMaxPictureNameFileBytes);
    EXPECT_EQ(FindPictureName("0x0000abcd", true), "forest");
    std::filesystem::resize_file(dir_.File("mps.txt"), kMaxPictureNameFileBytes + 1);
    EXPECT_EQ(FindPictureName("0x0000abcd", true), std::nullopt);
    ui::CString line;
    EXPECT_FALSE(ReadMatchingLine("mps.txt", 1, "0x", line));
}

// The names are read from the program's own folder however deep it lies, never from a folder
// above it, where a path cut short would lead.
TEST_F(PictureNamesTest, AProgramInADeepFolderReadsItsOwnFile) {
    // Each level adds a 60-character folder with its own mps.txt naming "elsewhere", until the
    // path is at least 300 characters long. dir_ holds such a file too, so reading any folder but
    // the deepest gives the wrong name.
    std::filesystem::path folder = dir_.path();
    dir_.Write("mps.txt", "elsewhere:0x0000abcd\n");
    while (folder.string().size() < 300) {
        folder /= std::string(60, 'f');
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "mps.txt") << "elsewhere:0x0000abcd\n";
    }
    std::ofstream(folder / "mps.txt") << "forest:0x0000abcd\n";
    desktop::SetModulePath((folder / "Tandry.exe").string());
    EXPECT_EQ(FindPictureName("0x0000abcd", false), "forest");
}

TEST_F(PictureNamesTest, AProgramPathTooLongToReadNamesNothing) {
    WriteNames("forest:0x0000abcd\n");
    // Even with a valid mps.txt in dir_, a module path this long yields no name rather than a
    // lookup in another folder.
    desktop::SetModulePath(dir_.File(std::string(40000, 'f') + "/Tandry.exe"));
    EXPECT_EQ(FindPictureName("0x0000abcd", false), std::nullopt);
}

// The lookup in one pass finds what the walk through the file with ReadMatchingLine finds, line
// 1, 2, 3, ... until a line without "0x" when the walk stops there, on files of every shape.
TEST_F(PictureNamesTest, OnePassFindsWhatTheLineByLineWalkFinds) {
    // A fixed seed, so every run builds the same 40 files of up to 40 pieces each.
    std::mt19937 random(12);
    // The pieces include a near miss that is a prefix of the full hash, bare colons, "0x" alone,
    // and every kind of line ending. Together they yield lines with and without a hash, a colon or
    // "0x".
    const std::vector<std::string> pieces = {"0x", "0x0000abcd", "0x0000abc", ":", "a",   "0",
                                             "x",  "\r",         "\n",        " ", "\r\n"};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int file = 0; file < 40; ++file) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        WriteNames(text);
        // A time of its own, so that the file kept in memory is read again however soon it is
        // rewritten.
        std::filesystem::last_write_time(dir_.File("mps.txt"),
                                         std::filesystem::file_time_type(std::chrono::hours(file)));
        for (const std::string hash : {"0x0000abcd", "0x0000abc", "a"}) {
            for (const bool stop : {true, false}) {
                std::optional<std::string> walked;
                ui::CString line;
                for (int n = 1; !walked; ++n) {
                    const bool held = ReadMatchingLine("mps.txt", n, stop ? "0x" : "", line);
                    if (!held) break;
                    if (line.find(hash) != std::string::npos &&
                        line.find(':') != std::string::npos) {
                        walked = line.substr(0, line.find(':'));
                    }
                }
                EXPECT_EQ(FindPictureName(hash, stop), walked)
                    << "hash " << hash << (stop ? " stopping" : "") << " in \"" << text << "\"";
            }
        }
    }
}

}  // namespace
