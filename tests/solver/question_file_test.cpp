/*
 * Pins how LoadQuestionFile turns raw file bytes into question and answer records. A table of byte
 * strings, each written to a fresh temporary file, fixes which bytes end a line, which lines pair
 * up and when the load reports success. Two further tests cover the last argument, which on true
 * replaces the list only once a file has been read, and the refusal of any file past
 * kMaxQuestionFileBytes, which leaves the list as it was.
 */
#include "solver/question_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "question_pairs.h"
#include "support/temp_dir.h"

namespace {

// One table row: name becomes the test name, bytes is the whole file, loaded is the expected
// return and records are the expected pairs in file order.
struct FileCase {
    const char* name;
    std::string bytes;
    bool loaded;
    std::vector<QuestionPair> records;
};

class QuestionFileCases : public testing::TestWithParam<FileCase> {};

TEST_P(QuestionFileCases, LoadsWhatTheLineRulesAllow) {
    const FileCase& c = GetParam();
    TempDir dir;
    QnaList list;
    // With false the list is appended to, so starting empty it must end holding exactly c.records,
    // which is empty in every row that fails to load.
    EXPECT_EQ(LoadQuestionFile(dir.Write("q.txt", c.bytes).c_str(), list, false), c.loaded);
    EXPECT_EQ(Pairs(list), c.records);
}

// A line that, with its answer, just fits the size cap.
const std::string kBigLine = "pic:" + std::string(kMaxQuestionFileBytes - 16, '7');

// Per the rows, CR, LF, CRLF and a NUL byte each end a line, and empty lines are skipped without
// breaking a pair. A question left without an answer is dropped. A last line with no line break is
// read only when it has two or more characters. NulSplitsALine gives the string length 4
// explicitly so the NUL is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, QuestionFileCases,
    testing::Values(
        FileCase{"LfEnds", "a:1,2,3,4,5,6\n(10,20)\n", true, {{"a:1,2,3,4,5,6", "(10,20)"}}},
        FileCase{"CrLfEnds",
                 "a:spotdiff\r\n(1,2)\r\nb:x\r\n(3,4)\r\n",
                 true,
                 {{"a:spotdiff", "(1,2)"}, {"b:x", "(3,4)"}}},
        FileCase{"LoneCrEnds", "a:spotdiff\r(1,2)\r", true, {{"a:spotdiff", "(1,2)"}}},
        FileCase{"EmptyLinesNeitherPairNorBreak", "q\n\n\na\n", true, {{"q", "a"}}},
        FileCase{"NulSplitsALine", std::string("q\0a\n", 4), true, {{"q", "a"}}},
        FileCase{"UnpairedLastLineDropped", "q1\na1\nq2\n", true, {{"q1", "a1"}}},
        FileCase{"OneLine", "only\n", false, {}}, FileCase{"Empty", "", false, {}},
        FileCase{"OneByte", "x", false, {}},
        FileCase{"OneCharacterLastLineNotRead", "q\na", false, {}},
        FileCase{"TwoCharacterLastLineRead", "q\nab", true, {{"q", "ab"}}},
        FileCase{"NoColonLoadedUnchanged",
                 "no colon here\n(garbage\n",
                 true,
                 {{"no colon here", "(garbage"}}},
        FileCase{"HugeLine", kBigLine + "\n(1,1)\n", true, {{kBigLine, "(1,1)"}}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(QuestionFile, PrimaryEmptiesTheListOnlyOnceTheFileIsRead) {
    TempDir dir;
    QnaList list{qna{}};
    // The missing file fails before anything is cleared, so the placeholder record survives.
    EXPECT_FALSE(LoadQuestionFile(dir.File("missing.txt").c_str(), list, true));
    EXPECT_EQ(list.size(), 1u);

    EXPECT_TRUE(LoadQuestionFile(dir.Write("p.txt", "q\na\n").c_str(), list, true));
    EXPECT_EQ(Pairs(list), (std::vector<QuestionPair>{{"q", "a"}}));

    // With false the second file's pair lands after the primary one.
    EXPECT_TRUE(LoadQuestionFile(dir.Write("s.txt", "q2\na2\n").c_str(), list, false));
    EXPECT_EQ(Pairs(list), (std::vector<QuestionPair>{{"q", "a"}, {"q2", "a2"}}));
}

TEST(QuestionFile, RefusesFilesBeyondTheSizeCap) {
    TempDir dir;
    const std::string path = dir.File("huge.txt");
    {
        // Seeking to the cap and writing one byte makes a file one byte over kMaxQuestionFileBytes
        // without writing the bytes in between.
        std::ofstream out(path, std::ios::binary);
        out.seekp(kMaxQuestionFileBytes);
        out.put('\n');
    }
    QnaList list{qna{}};
    // The size check comes before the list is emptied, so even with true the placeholder stays.
    EXPECT_FALSE(LoadQuestionFile(path.c_str(), list, true));
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
