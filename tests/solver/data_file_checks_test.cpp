// The rules a downloaded knowledge file must meet as a whole before it replaces the local one.
#include "solver/data_file_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

using FileRule = bool (*)(const std::string& path);

// One row of the format table: the check to run, the exact bytes written to a fresh file, and
// whether that check must accept them. The name becomes the test name's suffix, so it must be
// unique within its instantiation and hold only letters, digits and underscores.
struct FormatCase {
    const char* name;
    FileRule rule;
    std::string bytes;
    bool accepted;
};

// One fixture serves all three file kinds; each instantiation below fills it with rows bound to a
// single check.
class KnowledgeFileFormats : public testing::TestWithParam<FormatCase> {};

// Each row writes its bytes into its own new temporary directory, so no case sees another's file,
// and compares the check's verdict on that path with the expected one.
TEST_P(KnowledgeFileFormats, AcceptOnlyAWholeFileInItsFormat) {
    const FormatCase& c = GetParam();
    TempDir dir;
    EXPECT_EQ(c.rule(dir.Write("file", c.bytes)), c.accepted);
}

// Version, Questions and Pictures bind a row to IsVersionFile, IsQuestionFile or
// IsPictureNameFile, so the tables need not repeat the function pointer.
FormatCase Version(const char* name, std::string bytes, bool accepted) {
    return {name, IsVersionFile, std::move(bytes), accepted};
}
FormatCase Questions(const char* name, std::string bytes, bool accepted) {
    return {name, IsQuestionFile, std::move(bytes), accepted};
}
FormatCase Pictures(const char* name, std::string bytes, bool accepted) {
    return {name, IsPictureNameFile, std::move(bytes), accepted};
}

// The first bytes of a gzip stream, with a version among them.
const std::string kGzipStart = std::string("\x1f\x8b\x08\x08") + "1.1";
// A small page that holds a number pair in parentheses, so a check that only looked for such a
// pair would let it through; every kind of file must still refuse it.
constexpr char kPage[] = "<html>\n<body>\n<p>Moved: (1,2)</p>\n</body>\n</html>\n";

// As the rows show, a version may carry words, a line end or a less-than sign around its digits;
// 31 digits pass and 32 fail; "1.1" with 61 blanks (64 bytes) passes and with 62 blanks (65 bytes)
// fails; markup, gzip bytes and a NUL are refused.
INSTANTIATE_TEST_SUITE_P(
    Versions, KnowledgeFileFormats,
    testing::Values(
        Version("Plain", "1.0", true), Version("WithLineEnd", "1.1\r\n", true),
        Version("WithWords", "version 2.0 (beta)", true), Version("LessThanSign", "1 < 2", true),
        Version("ThirtyOneDigits", std::string(31, '7'), true),
        Version("AtTheCap", "1.1" + std::string(61, ' '), true), Version("Empty", "", false),
        Version("NoDigits", "new", false), Version("ThirtyTwoDigits", std::string(32, '7'), false),
        Version("LongerThanAVersion", "1.1" + std::string(62, ' '), false),
        Version("Page", "<html><body>1.1</body></html>", false),
        Version("ClosingTag", "1.1</p>", false), Version("Comment", "<!-- 1.1 -->", false),
        Version("Binary", kGzipStart, false), Version("Nul", std::string("1.1\0", 4), false)),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// A record is a "name:key" line then a "(x,y)" line; the key is spotdiff, mgnfyglss or exactly six
// numbers. Empty lines pass between any lines, but a line of blanks passes only at the end, not
// between records. A blank before the key or the answer, a cut record or a NUL anywhere is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Questions, KnowledgeFileFormats,
    testing::Values(
        Questions("EveryKey",
                  "objects-34:29,57,49,61,32,0\n(250,170)\nobjects-34:mgnfyglss\n(418,357)\n"
                  "differences-36:spotdiff\n(179,-52)\n",
                  true),
        Questions("CrLf", "a:spotdiff\r\n(1,2)\r\n", true),
        Questions("LoneCr", "a:spotdiff\r(1,2)\r", true),
        Questions("NoLastLineEnd", "a:spotdiff\n(1,2)", true),
        Questions("TrailingBlanks", "a:spotdiff \t\n(1,2) \n", true),
        Questions("EmptyLinesBetween", "a:spotdiff\n\n\n(1,2)\n\nb:mgnfyglss\n(3,4)\n", true),
        Questions("BlankLinesAtTheEnd", "a:spotdiff\n(1,2)\n  \n\t\n\n", true),
        Questions("SignsAndBlanksInNumbers", "a:-1, 2,+3,4 ,5,6\n( -1 , +2 )\n", true),
        Questions("NameWithBlanks", "Old Kitchen:spotdiff\n(1,2)\n", true),
        Questions("Empty", "", false), Questions("OnlyLineEnds", "\n\r\n\n", false),
        Questions("QuestionWithoutAnswer", "a:spotdiff\n(1,2)\nb:spotdiff\n", false),
        Questions("AnswerCut", "a:spotdiff\n(12,3", false),
        Questions("AnswerCutBeforeItsParenthesis", "a:spotdiff\n(12,34", false),
        Questions("QuestionCut", "a:spotdiff\n(1,2)\nb:spot", false),
        Questions("AnswerWithoutParentheses", "a:spotdiff\n12,3\n", false),
        Questions("AnswerBehindABlank", "a:spotdiff\n (1,2)\n", false),
        Questions("AnswerOfThreeNumbers", "a:spotdiff\n(1,2,3)\n", false),
        Questions("AnswerOfOneNumber", "a:spotdiff\n(1)\n", false),
        Questions("AnswerWithAMissingNumber", "a:spotdiff\n(1,)\n", false),
        Questions("AnswerNotANumber", "a:spotdiff\n(x,2)\n", false),
        Questions("QuestionWithoutAColon", "a spotdiff\n(1,2)\n", false),
        Questions("QuestionWithoutAName", ":spotdiff\n(1,2)\n", false),
        Questions("UnknownKey", "a:hidden\n(1,2)\n", false),
        Questions("KeyBehindABlank", "a: spotdiff\n(1,2)\n", false),
        Questions("FiveNumbers", "a:1,2,3,4,5\n(1,2)\n", false),
        Questions("SevenNumbers", "a:1,2,3,4,5,6,7\n(1,2)\n", false),
        Questions("SignatureNotANumber", "a:1,2,3,4,5,x\n(1,2)\n", false),
        Questions("BlankLineBetweenRecords", "a:spotdiff\n(1,2)\n  \nb:spotdiff\n(3,4)\n", false),
        Questions("NulInAName", std::string("a\0b:spotdiff\n(1,2)\n", 19), false),
        Questions("Page", kPage, false), Questions("Binary", kGzipStart, false)),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Each line is a name, a colon and hashes of 0x plus eight lowercase hex digits; SeveralHashes
// shows a comma and a semicolon between them. Unlike question files, an empty line between
// records, a lone CR, an uppercase digit, a ninth digit or a cut hash is refused.
INSTANTIATE_TEST_SUITE_P(
    PictureNames, KnowledgeFileFormats,
    testing::Values(
        Pictures("OneHash", "objects-34:0xed9f4057\n", true),
        Pictures("SeveralHashes", "a:0x0000000a,0x0123abcd;0xffffffff\nb:0x0000000b\n", true),
        Pictures("CrLf", "a:0x0000000a\r\nb:0x0000000b\r\n", true),
        Pictures("NoLastLineEnd", "a:0x0000000a\nb:0x0000000b", true),
        Pictures("TrailingBlanks", "a:0x0000000a \t\n", true),
        Pictures("BlankLinesAtTheEnd", "a:0x0000000a\n\n  \n", true), Pictures("Empty", "", false),
        Pictures("OnlyLineEnds", "\n\n\n", false), Pictures("NoHash", "a:picture\n", false),
        Pictures("NoName", ":0x0000000a\n", false), Pictures("NoColon", "a 0x0000000a\n", false),
        Pictures("OnlyHashCut", "a:0x0000000a\nb:0x0000", false),
        Pictures("LaterHashCut", "a:0x0000000a 0x00\n", false),
        Pictures("UpperCaseHash", "a:0x0000000A\n", false),
        Pictures("NineDigits", "a:0x0000000aa\n", false),
        Pictures("EmptyLineBetween", "a:0x0000000a\n\nb:0x0000000b\n", false),
        Pictures("LineWithoutHashBetween", "a:0x0000000a\nb:picture\nc:0x0000000c\n", false),
        Pictures("LoneCr", "a:0x0000000a\rb:0x0000000b\n", false),
        Pictures("NulInALine", std::string("a:0x0000000a\0\n", 14), false),
        Pictures("Page", kPage, false), Pictures("Binary", kGzipStart, false)),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// A file of good records just within its cap is taken; one byte more is not.
TEST(KnowledgeFileCaps, HoldForEveryKnowledgeFile) {
    // Pairs a check with one well-formed record and the byte cap that check is expected to
    // enforce.
    struct Cap {
        FileRule rule;
        std::string line;
        long long maxBytes;
    };
    // Only the two data files are capped here; the version file's cap is covered by the AtTheCap
    // and LongerThanAVersion rows.
    for (const Cap& cap : {Cap{IsQuestionFile, "a:spotdiff\n(1,2)\n", kMaxQuestionFileBytes},
                           Cap{IsPictureNameFile, "a:0x0000000a\n", kMaxPictureNameFileBytes}}) {
        // Repeats the record while a whole copy still fits: with the 17-byte question record and a
        // cap of 100, five copies fill 85 bytes.
        std::string bytes;
        while (bytes.size() + cap.line.size() <= static_cast<std::size_t>(cap.maxBytes))
            bytes += cap.line;
        // Pads the rest with line ends, which the checks accept at a file's end, so the file is
        // exactly the cap long and still well formed; in the example above, 15 of them.
        bytes.resize(static_cast<std::size_t>(cap.maxBytes), '\n');
        TempDir dir;
        // The same name is rewritten with one line end more: only the size changes, so a refusal
        // can come only from the cap.
        EXPECT_TRUE(cap.rule(dir.Write("file", bytes))) << cap.line;
        EXPECT_FALSE(cap.rule(dir.Write("file", bytes + "\n"))) << cap.line;
    }
}

// The files the program ships with are what the maker's server sends: the checks take them.
TEST(ShippedKnowledgeFiles, PassTheDownloadChecks) {
    // QUORLE_DATA_DIR is a macro the build must define as the folder holding the shipped files.
    const std::filesystem::path data(QUORLE_DATA_DIR);
    // Only the two data files are checked here, not a shipped version file.
    EXPECT_TRUE(IsQuestionFile((data / "questions.txt").string()));
    EXPECT_TRUE(IsPictureNameFile((data / "mps.txt").string()));
}

}  // namespace
