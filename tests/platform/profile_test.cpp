/*
 * Checks the profile functions against real INI files in a temporary folder, covering reads, write
 * layout and failure handling. Reads match sections and keys without regard to case, accept CRLF
 * or LF line ends, and unquote values. Writes keep every other line, refuse text that could not
 * read back, and leave the file and folder untouched when they fail. A final randomized test
 * drives the same logic on text through shell::ProfileValue and shell::WithProfileValue.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform_fixture.h"
#include "shell/profile_text.h"
#include "support/temp_dir.h"

namespace {

// Reads in binary mode, so CR LF pairs are compared exactly as written.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fallback 99 differs from every value in the files, so a default stands apart from a parsed
// 0.
int ReadInt(const char* section, const char* key, const std::string& file, int fallback = 99) {
    return static_cast<int>(win::GetPrivateProfileIntA(section, key, fallback, file.c_str()));
}

// The '#' filler makes the strlen check catch a missing terminator or a count that disagrees with
// the text.
std::string ReadString(const char* section, const char* key, const std::string& file,
                       win::DWORD size = 32767) {
    std::string buffer(size, '#');
    win::DWORD n =
        win::GetPrivateProfileStringA(section, key, "fallback", buffer.data(), size, file.c_str());
    EXPECT_EQ(std::strlen(buffer.c_str()), n);
    return buffer.substr(0, n);
}

// Used to prove a write leaves no temporary or extra file behind.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Runs the write as a user who cannot write to a folder that its owner made read-only; the
// superuser writes anywhere, so as the superuser the write runs in a child as nobody.
bool WriteAsOrdinaryUser(const std::function<bool()>& write) {
    // An ordinary user already runs into the folder's permissions, so no child is needed.
    if (::geteuid() != 0) return write();
    constexpr int kNotRun = 2;
    pid_t child = ::fork();
    if (child == 0) {
        // If the identity cannot be dropped, the child exits with kNotRun without trying the
        // write; _exit skips the parent's exit handlers in the child.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kNotRun);
        ::_exit(write() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that could not give up its rights tried nothing: that proves no refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != kNotRun) << "the write did not run";
    // True only if the child ran the write and it succeeded.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProfileTest : public PlatformTest {
  protected:
    TempDir dir_;
};

TEST_F(ProfileTest, IntegerAndTextReads) {
    const std::string crlf =
        dir_.Write("crlf.ini",
                   "[Numbers]\r\nx=x\r\nempty=\r\nminus=-1\r\nspaced = 7 \r\nmixed=12abc\r\n"
                   "huge=99999999999\r\nplus=+5\r\nCamel=3\r\n[other]\r\nx=5\r\n");
    const std::string lf = dir_.Write("lf.ini", "[numbers]\nspaced = 7 \nlast=8");
    struct Case {
        const char* what;
        std::string file;
        const char* section;
        const char* key;
        int number;
        std::string text;
    };
    // Text that is not a number reads as 0. A leading plus sign gives 0 as well. Digits followed
    // by letters give the digits, and a value too big for an int is clamped to 2147483647. Section
    // and key names match without regard to case.
    const Case cases[] = {
        {"missing file", dir_.File("none.ini"), "Numbers", "x", 99, "fallback"},
        {"missing section", crlf, "Nothing", "x", 99, "fallback"},
        {"missing key", crlf, "Numbers", "absent", 99, "fallback"},
        {"not a number", crlf, "Numbers", "x", 0, "x"},
        {"empty value", crlf, "Numbers", "empty", 0, ""},
        {"negative", crlf, "Numbers", "minus", -1, "-1"},
        {"spaces around", crlf, "Numbers", "spaced", 7, "7"},
        {"digits then letters", crlf, "Numbers", "mixed", 12, "12abc"},
        {"beyond int", crlf, "Numbers", "huge", 2147483647, "99999999999"},
        {"plus sign", crlf, "Numbers", "plus", 0, "+5"},
        {"upper-case section", crlf, "NUMBERS", "minus", -1, "-1"},
        {"lower-case key", crlf, "Numbers", "camel", 3, "3"},
        {"upper-case key", crlf, "numbers", "CAMEL", 3, "3"},
        {"first section of a name", crlf, "other", "x", 5, "5"},
        {"line feeds", lf, "NUMBERS", "spaced", 7, "7"},
        {"last line without a line end", lf, "numbers", "last", 8, "8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadInt(c.section, c.key, c.file), c.number) << c.what;
        EXPECT_EQ(ReadString(c.section, c.key, c.file), c.text) << c.what;
    }
    // A size of 3 leaves room for two characters and the terminator: "12".
    EXPECT_EQ(ReadString("Numbers", "mixed", crlf, 3), "12");
    // The fallback is cut the same way: 4 bytes give "fal".
    EXPECT_EQ(ReadString("Numbers", "absent", crlf, 4), "fal");
    // A null buffer yields a count of 0.
    EXPECT_EQ(win::GetPrivateProfileStringA("Numbers", "x", "", nullptr, 10, crlf.c_str()), 0u);
}

// Quotation marks enclosing a whole value are dropped, blanks at the end of a default too; a
// UTF-8 byte order mark is no blank, so the first section's header is not one.
TEST_F(ProfileTest, QuotedValuesDefaultsAndAByteOrderMark) {
    const std::string quoted =
        dir_.Write("quoted.ini",
                   "[Q]\r\ndouble=\"a b\"\r\nsingle='c'\r\nspaced = \" d \" \r\nmixed=\"e'\r\n"
                   "inner=f\"g\"\r\nlone=\"\r\nempty=\"\"\r\nnumber=\"42\"\r\n");
    const std::string marked =
        dir_.Write("marked.ini", "\xEF\xBB\xBF[SPEED]\r\nPlaySpeed:=3\r\n[GENERAL]\r\nk=4\r\n");
    struct Case {
        const char* what;
        std::string file;
        const char* section;
        const char* key;
        const char* fallback;
        std::string text;
    };
    // Quotes are dropped only when the same mark opens and closes the whole value; otherwise they
    // stay. Trailing blanks of a default are trimmed but leading ones are not. A null default
    // reads as empty.
    const Case cases[] = {
        {"double quotes", quoted, "Q", "double", "x", "a b"},
        {"single quotes", quoted, "Q", "single", "x", "c"},
        {"blanks outside the quotes", quoted, "Q", "spaced", "x", " d "},
        {"quotes that differ", quoted, "Q", "mixed", "x", "\"e'"},
        {"quotes inside", quoted, "Q", "inner", "x", "f\"g\""},
        {"one quotation mark", quoted, "Q", "lone", "x", "\""},
        {"two quotation marks", quoted, "Q", "empty", "x", ""},
        {"default with end blanks", quoted, "Q", "absent", "dflt \t ", "dflt"},
        {"default with leading blanks", quoted, "Q", "absent", "  dflt", "  dflt"},
        {"blank default", quoted, "Q", "absent", "   ", ""},
        {"null default", quoted, "Q", "absent", nullptr, ""},
        {"section behind a byte order mark", marked, "SPEED", "PlaySpeed:", "x", "x"},
        {"section after it", marked, "GENERAL", "k", "x", "4"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        win::DWORD n = win::GetPrivateProfileStringA(c.section, c.key, c.fallback, buffer,
                                                     sizeof buffer, c.file.c_str());
        EXPECT_EQ(std::string(buffer, n), c.text) << c.what;
        EXPECT_EQ(std::strlen(buffer), n) << c.what;
    }
    EXPECT_EQ(ReadInt("Q", "number", quoted), 42);
    // A write finds no such section and adds one below, which reads from then on.
    ASSERT_TRUE(win::WritePrivateProfileStringA("SPEED", "PlaySpeed:", "5", marked.c_str()));
    EXPECT_EQ(ReadInt("SPEED", "PlaySpeed:", marked), 5);
    // The new section follows a blank line, and the original first line with its byte order mark
    // is kept byte for byte.
    EXPECT_EQ(Slurp(marked),
              "\xEF\xBB\xBF[SPEED]\r\nPlaySpeed:=3\r\n[GENERAL]\r\nk=4\r\n\r\n[SPEED]\r\n"
              "PlaySpeed:=5\r\n");
}

TEST_F(ProfileTest, TheSettingsFileWrittenKeyByKey) {
    const std::string ini = dir_.File("Wenmark.ini");
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    const Write writes[] = {
        {"SPEED", "PlaySpeed:", "2"},           {"GENERAL", "AlwaysHint:", "1"},
        {"GENERAL", "MinimizeToTray:", "0"},    {"GENERAL", "AlwaysOnTop:", "1"},
        {"AUTO-PLAY", "AlwaysPlayAgain:", "1"}, {"AUTO-PLAY", "PlayTime:", "6"},
        {"SOUND", "PlaySoundOnStart2:", "0"},   {"SOUND", "SoundFile:", "Wenmark.wav"},
    };
    for (const Write& w : writes)
        ASSERT_TRUE(win::WritePrivateProfileStringA(w.section, w.key, w.value, ini.c_str()));
    // A file created by writes uses CR LF. Keys stay in the order written, and each new section
    // after the first is set off by a blank line.
    const std::string layout =
        "[SPEED]\r\nPlaySpeed:=2\r\n"
        "\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
        "\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
        "\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Wenmark.wav\r\n";
    EXPECT_EQ(Slurp(ini), layout);
    for (const Write& w : writes)
        EXPECT_EQ(ReadString(w.section, w.key, ini), w.value);
    // Writing the same values again changes nothing.
    for (const Write& w : writes)
        win::WritePrivateProfileStringA(w.section, w.key, w.value, ini.c_str());
    EXPECT_EQ(Slurp(ini), layout);
    // No temporary file is left beside the settings file.
    EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"Wenmark.ini"});
}

TEST_F(ProfileTest, AWriteKeepsEveryOtherLine) {
    const std::string ini = dir_.Write(
        "mixed.ini",
        "; written by hand\n[Sound]\nSoundFile: = old.wav \nVolume=3\n\n[Extra]\r\nodd line\r\n"
        "a=b\r\n[sound]\r\nSoundFile:=second\r\n[Tail]\r\nz=1");
    ASSERT_TRUE(win::WritePrivateProfileStringA("SOUND", "soundfile:", "new.wav", ini.c_str()));
    ASSERT_TRUE(win::WritePrivateProfileStringA("Sound", "Muted", "0", ini.c_str()));
    ASSERT_TRUE(win::WritePrivateProfileStringA("Tail", "y", "2", ini.c_str()));
    ASSERT_TRUE(win::WritePrivateProfileStringA("New", "k", "v", ini.c_str()));
    // The case-insensitive match updates the first [Sound] and writes the key as spelled in the
    // call, without the old spaces. A new key goes after the section's last key line, before the
    // blank line, with CR LF. The unterminated last line gets a line end before y=2. The LF lines
    // and the second [sound] stay as they were.
    EXPECT_EQ(Slurp(ini),
              "; written by hand\n[Sound]\nsoundfile:=new.wav\nVolume=3\nMuted=0\r\n\n[Extra]\r\n"
              "odd line\r\na=b\r\n[sound]\r\nSoundFile:=second\r\n[Tail]\r\nz=1\r\ny=2\r\n"
              "\r\n[New]\r\nk=v\r\n");
}

TEST_F(ProfileTest, WritesThatCannotReadBackAreRefused) {
    const std::string before = "[A]\r\nk=1\r\n";
    const std::string ini = dir_.Write("a.ini", before);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Refused: values with a line break; a section containing ']'; keys with '=', blank keys, and
    // keys starting with '[' or ';'; and any null argument.
    for (const Case c :
         {Case{"A", "k", "two\r\nlines"}, Case{"A", "k", "line\nfeed"}, Case{"A]", "k", "1"},
          Case{"A", "k=", "1"}, Case{"A", " ", "1"}, Case{"A", "[B]", "1"}, Case{"A", ";k", "1"},
          Case{nullptr, "k", "1"}, Case{"A", nullptr, "1"}, Case{"A", "k", nullptr}}) {
        EXPECT_FALSE(win::WritePrivateProfileStringA(c.section, c.key, c.value, ini.c_str()))
            << (c.key ? c.key : "null") << " " << (c.value ? c.value : "null");
    }
    EXPECT_EQ(Slurp(ini), before);
}

TEST_F(ProfileTest, AReadOnlyFolderGivesAFailedWriteAndAnUnchangedFile) {
    const std::string before = "[SPEED]\r\nPlaySpeed:=5\r\n";
    const std::string ini = dir_.Write("Wenmark.ini", before);
    ::chmod(dir_.path().c_str(), 0555);
    EXPECT_FALSE(WriteAsOrdinaryUser([&] {
        return win::WritePrivateProfileStringA("SPEED", "PlaySpeed:", "3", ini.c_str()) != 0;
    }));
    ::chmod(dir_.path().c_str(), 0755);
    EXPECT_EQ(Slurp(ini), before);
    EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"Wenmark.ini"});
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(win::WritePrivateProfileStringA("A", "k", "v", dir_.File("no/such.ini").c_str()));
}

TEST_F(ProfileTest, AFullDiskGivesAFailedWriteAndAnUnchangedFile) {
    const std::string before = "[SOUND]\r\nSoundFile:=a.wav\r\n";
    const std::string ini = dir_.Write("Wenmark.ini", before);
    // A file size limit fails the write of the temporary file part way, as a full disk does.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 64 bytes is well under the new content, which carries a 200-character value.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string longName(200, 'w');
    bool written =
        win::WritePrivateProfileStringA("SOUND", "SoundFile:", longName.c_str(), ini.c_str()) != 0;
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(Slurp(ini), before);
    EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"Wenmark.ini"});
}

TEST_F(ProfileTest, ANewFileTakesTheUmaskAndARewrittenOneKeepsItsPermissions) {
    const std::string fresh = dir_.File("fresh.ini");
    mode_t old = ::umask(027);
    bool written = win::WritePrivateProfileStringA("A", "k", "v", fresh.c_str()) != 0;
    ::umask(old);
    ASSERT_TRUE(written);
    // A new file gets 0666 less the umask 027: 0640.
    EXPECT_EQ(std::filesystem::status(fresh).permissions(), std::filesystem::perms(0640));
    const std::string kept = dir_.Write("kept.ini", "[A]\r\nk=1\r\n");
    ::chmod(kept.c_str(), 0604);
    ASSERT_TRUE(win::WritePrivateProfileStringA("A", "k", "2", kept.c_str()));
    // The rewritten file keeps its own 0604 rather than taking the umask.
    EXPECT_EQ(std::filesystem::status(kept).permissions(), std::filesystem::perms(0604));
}

TEST_F(ProfileTest, AnOversizedFileIsNeitherReadNorRewritten) {
    std::string huge = "[A]\r\nk=1\r\n";
    // 5 << 20 adds 5 MiB of comment characters after a valid key.
    huge.append(5 << 20, ';');
    const std::string ini = dir_.Write("huge.ini", huge);
    // The key itself is well formed, yet the read gives the default, so the file's size alone
    // decides.
    EXPECT_EQ(ReadInt("A", "k", ini), 99);
    EXPECT_FALSE(win::WritePrivateProfileStringA("A", "k", "2", ini.c_str()));
    EXPECT_EQ(std::filesystem::file_size(ini), huge.size());
}

TEST_F(ProfileTest, BackslashesSeparateFolders) {
    std::string ini = dir_.File("sub.ini");
    // Every path separator becomes a backslash, which the functions read as a folder separator.
    std::replace(ini.begin(), ini.end(), '/', '\\');
    ASSERT_TRUE(win::WritePrivateProfileStringA("A", "k", "v", ini.c_str()));
    EXPECT_EQ(Slurp(dir_.File("sub.ini")), "[A]\r\nk=v\r\n");
    EXPECT_EQ(ReadString("A", "k", ini), "v");
}

// A settings file kept elsewhere behind a link: the file it names is rewritten and the link stays.
TEST_F(ProfileTest, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    namespace fs = std::filesystem;
    fs::create_directories(dir_.path() / "real");
    const std::string target = dir_.Write("real/Wenmark.ini", "[SPEED]\r\nPlaySpeed:=5\r\n");
    fs::create_symlink("real/Wenmark.ini", dir_.path() / "Wenmark.ini");
    const std::string ini = dir_.File("Wenmark.ini");
    ASSERT_TRUE(win::WritePrivateProfileStringA("SPEED", "PlaySpeed:", "3", ini.c_str()));
    EXPECT_TRUE(fs::is_symlink(ini));
    // The target is rewritten in place, with no temporary file left in its folder.
    EXPECT_EQ(Slurp(target), "[SPEED]\r\nPlaySpeed:=3\r\n");
    EXPECT_EQ(FilesIn(dir_.path() / "real"), std::vector<std::string>{"Wenmark.ini"});

    fs::create_symlink("loop-b.ini", dir_.path() / "loop-a.ini");
    fs::create_symlink("loop-a.ini", dir_.path() / "loop-b.ini");
    // Two links naming each other never reach a file, so the write fails and the links stay.
    EXPECT_FALSE(win::WritePrivateProfileStringA("A", "k", "v", dir_.File("loop-a.ini").c_str()));
    EXPECT_TRUE(fs::is_symlink(dir_.path() / "loop-a.ini"));
}

// A pipe in the file's place holds nobody up: reads give the default, writes fail.
TEST_F(ProfileTest, APipeIsNeitherReadNorWritten) {
    const std::string ini = dir_.File("Wenmark.ini");
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    // The read returns the default instead of blocking on a pipe that has no writer.
    EXPECT_EQ(ReadInt("SPEED", "PlaySpeed:", ini), 99);
    EXPECT_FALSE(win::WritePrivateProfileStringA("SPEED", "PlaySpeed:", "3", ini.c_str()));
    EXPECT_TRUE(std::filesystem::is_fifo(ini));
}

}  // namespace

namespace {

// Any bytes at all: a write reads back, and writing the value that is there changes nothing.
TEST(ProfileTextTest, WritesReadBackInArbitraryText) {
    // A fixed seed makes each run see the same 2000 texts.
    std::mt19937 random(16);
    // Mostly the characters that shape sections, keys and lines, so the texts hit malformed and
    // borderline layouts.
    const std::string alphabet = "[]=; \t\r\nkKsS0";
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const std::string written = shell::WithProfileValue(text, "s", "k", "v");
        // Looked up with other letter case than written, so the match ignores case here too.
        ASSERT_EQ(shell::ProfileValue(written, "S", "K"), "v") << testing::PrintToString(text);
        // Writing the value already present returns the text unchanged.
        ASSERT_EQ(shell::WithProfileValue(written, "s", "k", "v"), written);
        // Everything before the first letter that could belong to the section or key name is kept
        // as it was.
        ASSERT_TRUE(written.starts_with(text.substr(0, text.find_first_of("sSkK"))));
    }
}

}  // namespace
