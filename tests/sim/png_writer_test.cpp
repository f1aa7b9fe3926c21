#include "sim/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

namespace {

class PngWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("png-writer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

// Reads a PNG back as top-down COLORREF pixels with libpng's simplified interface.
std::vector<win::COLORREF> ReadBack(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<win::COLORREF> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back(win::RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
    return pixels;
}

TEST_F(PngWriterTest, WritesTopDownPixelsThatReadBackExactly) {
    const std::vector<win::COLORREF> pixels = {win::RGB(255, 0, 0),   win::RGB(0, 255, 0),
                                               win::RGB(0, 0, 255),   win::RGB(1, 2, 3),
                                               win::RGB(250, 128, 7), win::RGB(0, 0, 0)};
    const std::string path = (folder_ / "shot.png").string();
    ASSERT_TRUE(sim::WritePng(path, 3, 2, pixels));
    int width = 0;
    int height = 0;
    EXPECT_EQ(ReadBack(path, width, height), pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PngWriterTest, FailuresLeaveNoFileBehind) {
    const std::string path = (folder_ / "bad.png").string();
    EXPECT_FALSE(sim::WritePng(path, 2, 2, {0, 0, 0}));  // too few pixels
    EXPECT_FALSE(sim::WritePng(path, 0, 0, {}));
    EXPECT_FALSE(sim::WritePng((folder_ / "missing" / "x.png").string(), 1, 1, {0}));
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
