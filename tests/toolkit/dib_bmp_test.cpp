/*
 * Checks DibImage's BMP saving against the independent reader and the file system. Pixel tests
 * fill an image, save it, and compare every pixel, header field and padding byte the reader finds.
 * The Save tests show that a plain file is replaced only through a temporary file beside it, so a
 * refused or failed save leaves the old file and no stray entry. Links are followed to the file
 * they name, and devices and pipes are written in place. Each test works in its own temporary
 * folder. The last tests drive Encode through a DibFile that runs out of room, and check
 * DibStdioFile.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/toolkit/bmp_reader.h"
#include "toolkit/dib_file.h"
#include "toolkit/dib_image.h"
#include "toolkit/dib_image_bmp.h"
#include "toolkit/dib_stdio_file.h"

namespace fs = std::filesystem;

namespace {

class DibBmp : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep the folders of concurrent runs and of different
        // tests apart.
        dir_ = fs::temp_directory_path() /
               ("dib_bmp_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    void WriteFile(const std::string& path, const std::string& content) {
        // The stream is flushed and closed at the end of the statement, before the caller reads
        // the file.
        std::ofstream(path, std::ios::binary) << content;
    }

    // The names in the test's folder.
    std::set<std::string> Entries() const {
        // Lists names one level deep only, which is enough to show that no temporary or extra file
        // remains.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string ReadFile(const std::string& path) {
        const auto bytes = ReadFileBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    fs::path dir_;
};

// The colour the test draws at (x, y from the top), independent of the image class.
win::COLORREF Expected24(int x, int y) {
    // At the sizes used (at most 7 by 5) each channel stays below 256: red reaches 6 * 20 + 1 =
    // 121, green 4 * 30 + 2 = 122, and blue at most 7 * 7 = 49.
    return win::RGB(x * 20 + 1, y * 30 + 2, (x ^ y) * 7);
}

win::COLORREF PaletteEntry(int index) {
    // index * 3 % 256 keeps blue in range across all 256 entries of an 8-bit palette.
    return win::RGB(index, 255 - index, index * 3 % 256);
}

struct Format {
    win::DWORD bits;
    int width, height;
};

class DibBmpFormats : public DibBmp, public testing::WithParamInterface<Format> {};

TEST_P(DibBmpFormats, IndependentReaderGetsEveryPixelBack) {
    const Format f = GetParam();
    DibImage image;
    ASSERT_NE(image.Create(f.width, f.height, f.bits, 0), nullptr);
    // 0 marks a 24-bit image with no palette; otherwise there are 2, 16 or 256 entries for 1, 4 or
    // 8 bits.
    const int colours = f.bits == 24 ? 0 : 1 << f.bits;
    for (int i = 0; i < colours; ++i)
        image.GetPalette()[i] = RgbToRgbQuad(PaletteEntry(i));
    // Spreads pixels over the palette; at 1 bit each step in x or y flips between 0 and 1.
    auto indexAt = [&](int x, int y) { return (x * 3 + y * 5) % colours; };
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            // The image stores rows bottom-up while the reader reports them top-down, so row y
            // from the top is stored at height - 1 - y.
            const int storedY = f.height - 1 - y;
            if (colours == 0) {
                image.SetPixelColor(x, storedY, Expected24(x, y));
            } else {
                image.SetPixelIndex(x, storedY, static_cast<win::BYTE>(indexAt(x, y)));
            }
        }
    }
    const std::string path = PathOf("image.bmp");
    ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp)) << image.GetLastError();

    const auto bytes = ReadFileBytes(path);
    const auto bmp = DecodeBmp(bytes);
    ASSERT_TRUE(bmp.has_value());
    // Both the header's size and the end of the last row must equal the file's length, so nothing
    // is missing and nothing trails.
    EXPECT_EQ(bmp->fileSize, bytes.size());
    EXPECT_EQ(bmp->bytesRead, bytes.size());
    EXPECT_EQ(bmp->width, f.width);
    EXPECT_EQ(bmp->height, f.height);
    EXPECT_EQ(bmp->bitCount, f.bits);
    EXPECT_EQ(bmp->colorsUsed, static_cast<std::uint32_t>(colours));
    // The palette follows the 54 header bytes at 4 bytes an entry: at 4 bits that is 54 + 16 * 4 =
    // 118.
    EXPECT_EQ(bmp->pixelOffset, 54u + colours * 4);
    EXPECT_EQ(bmp->xPelsPerMeter, 3780);
    EXPECT_EQ(bmp->yPelsPerMeter, 3780);
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const win::COLORREF expected =
                colours == 0 ? Expected24(x, y) : PaletteEntry(indexAt(x, y));
            ASSERT_EQ(bmp->At(x, y), expected) << "x " << x << " y " << y;
        }
    }
    // Row padding is written as zeros.
    const std::size_t stride = image.GetEffWidth();
    // Width 13 at 1 bit uses (13 + 7) / 8 = 2 bytes of its 4-byte row, leaving bytes 2 and 3 to
    // check.
    const std::size_t used = (static_cast<std::size_t>(f.width) * f.bits + 7) / 8;
    for (int row = 0; row < f.height; ++row) {
        for (std::size_t i = used; i < stride; ++i) {
            EXPECT_EQ(bytes[bmp->pixelOffset + row * stride + i], 0) << "row " << row;
        }
    }
}

// Widths that do not fill whole 4-byte rows, down to 1 pixel; 33 at 1 bit spills one bit past a
// 32-bit word, giving an 8-byte row.
INSTANTIATE_TEST_SUITE_P(OddWidths, DibBmpFormats,
                         testing::Values(Format{24, 7, 5}, Format{24, 1, 3}, Format{8, 13, 3},
                                         Format{4, 9, 4}, Format{4, 1, 2}, Format{1, 13, 3},
                                         Format{1, 33, 2}));

TEST_F(DibBmp, FileSizesOfTheWorkedExamples) {
    struct Case {
        int width, height;
        win::DWORD bits;
        std::uint32_t size, offset, imageSize, colours;
    } cases[] = {{2, 2, 24, 70, 54, 16, 0}, {13, 3, 1, 74, 62, 12, 2}};
    for (const Case& c : cases) {
        DibImage image;
        ASSERT_NE(image.Create(c.width, c.height, c.bits, 0), nullptr);
        const std::string path = PathOf("sized.bmp");
        ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp));
        const auto bytes = ReadFileBytes(path);
        const auto bmp = DecodeBmp(bytes);
        ASSERT_TRUE(bmp.has_value());
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bmp->fileSize, c.size);
        EXPECT_EQ(bmp->pixelOffset, c.offset);
        EXPECT_EQ(bmp->imageSize, c.imageSize);
        EXPECT_EQ(bmp->colorsUsed, c.colours);
    }
}

TEST_F(DibBmp, RefusedSaveLeavesTheExistingFileAlone) {
    const std::string path = PathOf("keep.bmp");
    const std::string old = "old content\n";
    struct Case {
        bool withImage;
        win::DWORD type;
        const char* error;
    } cases[] = {{true, kImageTypeUnknown, "Encode: Unknown format"},
                 {true, 7, "Encode: Unknown format"},
                 {false, kImageTypeBmp, "null image!!!"}};
    // An unknown type and an empty image are refused before anything is written, so the old
    // content and the lone entry stay.
    for (const Case& c : cases) {
        WriteFile(path, old);
        DibImage image;
        // Without Create the image is empty.
        if (c.withImage) image.Create(3, 3, 24, 0);
        EXPECT_FALSE(image.Save(path.c_str(), c.type));
        EXPECT_STREQ(image.GetLastError(), c.error);
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(Entries(), std::set<std::string>{"keep.bmp"});
    }
}

TEST_F(DibBmp, FailedWriteLeavesTheExistingFileAloneAndNoPartialFile) {
    const std::string path = PathOf("keep.bmp");
    const std::string old(100, 'x');
    WriteFile(path, old);
    DibImage image;
    // 200 by 200 at 24 bits is 600 * 200 + 54 = 120054 bytes, far past the 1000-byte limit, so the
    // write fails part way.
    ASSERT_NE(image.Create(200, 200, 24, 0), nullptr);

    // A file-size limit makes the disk "full" after 1000 bytes.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved = image.Save(path.c_str(), kImageTypeBmp);
    // Restored right after the save, so the checks and later tests write without the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_STREQ(image.GetLastError(), "Encode: write failed");
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.bmp"});
}

TEST_F(DibBmp, SaveReplacesAnExistingFileAndFailsOnAnUnopenablePath) {
    const std::string path = PathOf("replace.bmp");
    WriteFile(path, "old");
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp));
    EXPECT_EQ(fs::file_size(path), 70u);

    // The folder does not exist, so the first step, making the temporary file there, already
    // fails.
    const std::string missing = PathOf("no/such/dir/x.bmp");
    EXPECT_FALSE(image.Save(missing.c_str(), kImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "Save: can't create a temporary file");
    // A null path fails too, and neither failure leaves a file behind.
    EXPECT_FALSE(image.Save(nullptr, kImageTypeBmp));
    EXPECT_EQ(Entries(), std::set<std::string>{"replace.bmp"});
}

// The new file is written under a name of its own: files of the user beside it, whatever their
// names, are neither overwritten nor removed.
TEST_F(DibBmp, SaveLeavesTheUsersOtherFilesAlone) {
    const std::string path = PathOf("glyph.bmp");
    // Files of the user named after the target, each with its own content to compare afterwards.
    for (const char* name : {"glyph.bmp.tmp", "glyph.bmp.0.tmp", "glyph.bmp.1.tmp"})
        WriteFile(PathOf(name), std::string("mine: ") + name);
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp)) << image.GetLastError();
    // The second save replaces the file the first one made, so both creating and replacing are
    // checked against the user's files.
    ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp)) << "and again over the saved file";
    EXPECT_EQ(fs::file_size(path), 70u);
    for (const char* name : {"glyph.bmp.tmp", "glyph.bmp.0.tmp", "glyph.bmp.1.tmp"})
        EXPECT_EQ(ReadFile(PathOf(name)), std::string("mine: ") + name);
    // Only the target and the three user files remain.
    EXPECT_EQ(Entries().size(), 4u) << "no temporary file is left behind";
}

TEST_F(DibBmp, ReplacingAFileKeepsItsPermissions) {
    const std::string path = PathOf("private.bmp");
    WriteFile(path, "old");
    // Owner read and write only; the replaced file must keep exactly this mode.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    ASSERT_TRUE(image.Save(path.c_str(), kImageTypeBmp));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Through a symbolic link, or a chain of them, the file named at the end is replaced in its own
// folder and every link stays a link; a link to nothing yet makes the file it names.
TEST_F(DibBmp, SaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directories(dir_ / "real");
    const std::string target = PathOf("real/glyph.bmp");
    WriteFile(target, "old");
    // relative.bmp names the target relative to its folder, absolute.bmp by full path, chained.bmp
    // through relative.bmp, and dangling.bmp a file not made yet.
    fs::create_symlink("real/glyph.bmp", dir_ / "relative.bmp");
    fs::create_symlink(target, dir_ / "absolute.bmp");
    fs::create_symlink("relative.bmp", dir_ / "chained.bmp");
    fs::create_symlink("real/new.bmp", dir_ / "dangling.bmp");
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    for (const char* link : {"relative.bmp", "absolute.bmp", "chained.bmp"}) {
        // Resetting the target shows each link's save replacing it with the 70-byte image.
        WriteFile(target, "old");
        ASSERT_TRUE(image.Save(PathOf(link).c_str(), kImageTypeBmp)) << link;
        EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
        EXPECT_EQ(fs::file_size(target), 70u) << link;
    }
    ASSERT_TRUE(image.Save(PathOf("dangling.bmp").c_str(), kImageTypeBmp));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.bmp"));
    EXPECT_EQ(fs::file_size(dir_ / "real/new.bmp"), 70u);
    // No file was made beside the links; real is listed as a folder name only.
    EXPECT_EQ(Entries(), (std::set<std::string>{"absolute.bmp", "chained.bmp", "dangling.bmp",
                                                "real", "relative.bmp"}));

    // Two links naming each other never reach a file, so the save fails and the link stays.
    fs::create_symlink("loop-b.bmp", dir_ / "loop-a.bmp");
    fs::create_symlink("loop-a.bmp", dir_ / "loop-b.bmp");
    EXPECT_FALSE(image.Save(PathOf("loop-a.bmp").c_str(), kImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "Save: too many symbolic links");
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a.bmp"));
}

// What is not a plain file is written to as it is, never replaced by one.
TEST_F(DibBmp, SaveToADeviceWritesInPlaceAndToAFolderFails) {
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    // /dev/null is a character device, and after the save it still is one.
    ASSERT_TRUE(image.Save("/dev/null", kImageTypeBmp)) << image.GetLastError();
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    fs::create_symlink("/dev/null", dir_ / "null.bmp");
    EXPECT_TRUE(image.Save(PathOf("null.bmp").c_str(), kImageTypeBmp));
    EXPECT_TRUE(fs::is_symlink(dir_ / "null.bmp"));

    // A folder with a file's name cannot be opened for writing, and it stays a folder.
    fs::create_directories(dir_ / "folder.bmp");
    EXPECT_FALSE(image.Save(PathOf("folder.bmp").c_str(), kImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "Save: can't open the file");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.bmp"));
    EXPECT_EQ(Entries(), (std::set<std::string>{"folder.bmp", "null.bmp"}));
}

// A pipe is written as it is while somebody reads it; with nobody reading, Save fails at once
// instead of waiting for a reader that may never come.
TEST_F(DibBmp, SaveToAPipeWritesToItsReaderOrFailsAtOnce) {
    const std::string pipe = PathOf("pipe.bmp");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    // No reader is open yet, so the save must fail instead of blocking.
    EXPECT_FALSE(image.Save(pipe.c_str(), kImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "Save: can't open the file");

    // O_NONBLOCK lets a read-only open of the pipe return without waiting for a writer.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(image.Save(pipe.c_str(), kImageTypeBmp)) << image.GetLastError();
    char bytes[128];
    // The whole 70-byte image is expected in one read of up to 128 bytes.
    EXPECT_EQ(::read(reader, bytes, sizeof(bytes)), 70);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(), std::set<std::string>{"pipe.bmp"});
}

TEST_F(DibBmp, EncodeFileLeavesTheStreamOpen) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    EXPECT_TRUE(image.EncodeFile(stream, kImageTypeBmp));
    // Position 71 is the 70-byte image plus this byte, so EncodeFile neither closed nor rewound
    // the stream.
    EXPECT_EQ(std::fputc('!', stream), '!');
    EXPECT_EQ(std::ftell(stream), 71);
    std::fclose(stream);

    EXPECT_FALSE(image.EncodeFile(nullptr, kImageTypeBmp));
}

// A file whose writes stop after a number of bytes, as a full disk does.
class ShortFile : public DibFile {
  public:
    explicit ShortFile(std::size_t room) : room_(room) {}
    bool Close() override { return true; }
    std::size_t Read(void*, std::size_t, std::size_t) override { return 0; }
    // Each call writes all of its bytes or none: asking for more than the room left returns 0 and
    // leaves the room unchanged.
    std::size_t Write(const void*, std::size_t size, std::size_t count) override {
        if (size * count > room_) return 0;
        room_ -= size * count;
        return count;
    }
    bool Seek(long, int) override { return false; }
    std::int32_t Tell() override { return 0; }
    std::int32_t Size() override { return 0; }
    bool Flush() override { return true; }
    bool Eof() override { return false; }
    std::int32_t Error() override { return 0; }
    std::int32_t GetC() override { return -1; }

  private:
    std::size_t room_;
};

TEST(DibEncode, ReportsShortWritesAndMissingInputs) {
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    // Rooms from nothing to one byte short of the 70-byte file, on both sides of the end of the
    // 14-byte file header, must all fail; 70 is enough.
    for (std::size_t room : {0u, 13u, 14u, 69u}) {
        ShortFile file(room);
        EXPECT_FALSE(image.Encode(&file, kImageTypeBmp)) << room;
        EXPECT_STREQ(image.GetLastError(), "Encode: write failed");
    }
    ShortFile roomy(70);
    EXPECT_TRUE(image.Encode(&roomy, kImageTypeBmp));

    EXPECT_FALSE(image.Encode(nullptr, kImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "null file handler");
    // CheckEncode answers true for a null file and, below, for an empty image, both cases Encode
    // refuses.
    EXPECT_TRUE(image.CheckEncode(nullptr));
    ShortFile file(1000);
    EXPECT_FALSE(image.Encode(&file, kImageTypeUnknown));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");

    DibImage empty;
    EXPECT_TRUE(empty.CheckEncode(&file));
    EXPECT_STREQ(empty.GetLastError(), "null image!!!");
    DibImageBmp bmp;
    EXPECT_FALSE(bmp.Encode(&file));

    // ShortFile does not define PutC, so these calls use DibFile's own, which succeeds with room
    // and fails with none.
    EXPECT_TRUE(file.PutC(0xFF));
    ShortFile full(0);
    EXPECT_FALSE(full.PutC(0x00));
}

TEST(DibStdioFile, WrapsTheStream) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        DibStdioFile file(stream);
        // 0x80 and 0xFF check that bytes above 0x7F come back from GetC as positive values.
        for (int byte : {0x00, 0x7F, 0x80, 0xFF}) {
            EXPECT_TRUE(file.PutC(static_cast<win::BYTE>(byte))) << byte;
        }
        EXPECT_EQ(file.Write("abc", 1, 3), 3u);
        EXPECT_EQ(file.Size(), 7);
        EXPECT_EQ(file.Tell(), 7);
        EXPECT_TRUE(file.Flush());
        // From offset 2 the bytes are 0x80, 0xFF, then abc, so a Read of 8 returns the 3 left and
        // reaches end of file.
        EXPECT_TRUE(file.Seek(2, SEEK_SET));
        EXPECT_EQ(file.GetC(), 0x80);
        EXPECT_EQ(file.GetC(), 0xFF);
        char buffer[8] = {};
        EXPECT_EQ(file.Read(buffer, 1, 8), 3u);
        EXPECT_TRUE(file.Eof());
        EXPECT_EQ(file.Error(), 0);
        EXPECT_TRUE(file.Close()) << "a stream handed in is not closed";
    }
    EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0) << "still open";
    std::fclose(stream);

    // Without a stream, reads and writes give 0, Size and Error give -1, Eof is true and GetC
    // gives -1, while Close still succeeds.
    DibStdioFile none;
    EXPECT_TRUE(none.Close());
    char buffer[1];
    EXPECT_EQ(none.Read(buffer, 1, 1), 0u);
    EXPECT_EQ(none.Write(buffer, 1, 1), 0u);
    EXPECT_FALSE(none.Seek(0, SEEK_SET));
    EXPECT_EQ(none.Tell(), 0);
    EXPECT_EQ(none.Size(), -1);
    EXPECT_FALSE(none.Flush());
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(none.Error(), -1);
    EXPECT_FALSE(none.PutC(1));
    EXPECT_EQ(none.GetC(), -1);
}

}  // namespace
