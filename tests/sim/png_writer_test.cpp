/*
 * Checks sim::WritePng by writing pixels into a folder of each test's own and reading them back
 * with ReadPng. The fixture makes the folder in SetUp and deletes it with everything in it in
 * TearDown. One test covers an exact round trip. The other covers refused writes, which must leave
 * nothing behind.
 */
#include "sim/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "png_file.h"

namespace {

class PngWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name both go into the folder name, so concurrent test
        // processes and separate tests never share a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("png-writer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(PngWriterTest, WritesTopDownPixelsThatReadBackExactly) {
    const std::vector<win::COLORREF> pixels = {win::RGB(255, 0, 0),   win::RGB(0, 255, 0),
                                               win::RGB(0, 0, 255),   win::RGB(1, 2, 3),
                                               win::RGB(250, 128, 7), win::RGB(0, 0, 0)};
    const std::string path = (folder_ / "shot.png").string();
    ASSERT_TRUE(sim::WritePng(path, 3, 2, pixels));
    const std::optional<sim::Image> read = ReadPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, pixels);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    // A successful write must leave no sibling file with a ".tmp" suffix.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PngWriterTest, FailuresLeaveNoFileBehind) {
    const std::string path = (folder_ / "bad.png").string();
    EXPECT_FALSE(sim::WritePng(path, 2, 2, {0, 0, 0}));  // too few pixels
    EXPECT_FALSE(sim::WritePng(path, 0, 0, {}));
    // The parent folder "missing" is never created, so this write has nowhere to go.
    EXPECT_FALSE(sim::WritePng((folder_ / "missing" / "x.png").string(), 1, 1, {0}));
    // The folder is still empty, so none of the three refused writes left a file of any name.
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
