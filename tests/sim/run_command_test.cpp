// The run's program as a person meets it from a shell: what it refuses before it starts, what
// its photographs show, and how it ends when interrupted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host_process.h"
#include "png_file.h"
#include "resources/bitmap_registry.h"
#include "screen/screen_regions.h"
#include "sim/contact_sheet.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The skin of the main dialog, the panel's place on it, and where the panel shows the game's
// view, at most 210 x 160.
constexpr int kSkin = 156;
constexpr win::POINT kPanelOnSkin{8, 11};
constexpr win::POINT kViewInPanel{1, 6};
constexpr int kViewWidest = 210;
constexpr int kViewTallest = 160;
// Left of every button picture the panel shows, and of every mark's reach.
constexpr int kLeftOfPictures = 48;

// Whether the run's output names the screen as not photographed in the face.
bool NamedAsMissing(const std::string& out, const std::string& face, int state) {
    const size_t line = out.find("not photographed " + face + ",");
    if (line == std::string::npos) return false;
    const std::string missing = out.substr(line, out.find('\n', line) - line) + ",";
    return missing.find(" " + std::to_string(state) + " " + sim::ScreenName(state) + ",") !=
           std::string::npos;
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// The skin and a photograph of the whole screen with the main dialog expanded on it.
class DialogPhotograph {
  public:
    DialogPhotograph(const desktop::BitmapPixels& skin, const sim::Image& photograph)
        : skin_(skin), photograph_(photograph) {
        // The strip of skin above the panel is never drawn over: it finds the dialog.
        for (int y = 0; y + kPanelOnSkin.y <= photograph.height && !found_; ++y) {
            for (int x = 0; x + skin.width <= photograph.width && !found_; ++x) {
                client_ = {x, y};
                found_ = Matches(0, 0, skin.width, kPanelOnSkin.y);
            }
        }
    }

    bool Found() const { return found_; }

    // Whether the panel's pixels in the rectangle (panel coordinates, right and bottom
    // excluded) are those of the skin under them.
    bool PanelShowsSkin(int left, int top, int right, int bottom) const {
        return Matches(kPanelOnSkin.x + left, kPanelOnSkin.y + top, kPanelOnSkin.x + right,
                       kPanelOnSkin.y + bottom);
    }

    // The share of the rectangle's panel pixels that differ from the skin.
    double PanelShareOffSkin(int left, int top, int right, int bottom) const {
        int off = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                off += !SkinAt(kPanelOnSkin.x + x, kPanelOnSkin.y + y);
        }
        return static_cast<double>(off) / ((right - left) * (bottom - top));
    }

  private:
    bool SkinAt(int x, int y) const {
        return sim::PixelAt(photograph_, client_.x + x, client_.y + y) ==
               skin_.pixels[static_cast<size_t>(y) * skin_.width + x];
    }
    bool Matches(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!SkinAt(x, y)) return false;
            }
        }
        return true;
    }

    const desktop::BitmapPixels& skin_;
    const sim::Image& photograph_;
    win::POINT client_{};
    bool found_ = false;
};

// The size the panel shows the view of a picture or marker screen at; none for the others.
std::optional<win::SIZE> ViewShown(int state) {
    const auto shown = [](const Rect& area) {
        return win::SIZE{std::min(area.right - area.left + 1, kViewWidest),
                         std::min(area.bottom - area.top + 1, kViewTallest)};
    };
    switch (state) {
        case 8:
            return shown(kMapMarkerArea);
        case 9:
            return shown(kDifferencePictureRect);
        case 10:
            return shown(kDoorMarkerArea);
        case 11:
            return shown(kObjectPictureRect);
        default:
            return std::nullopt;
    }
}

class RunCommandTest : public ::testing::Test {
  protected:
    TempDir folder_;
};

TEST_F(RunCommandTest, ASpanTooShortForAWholeGameOrNotANumberIsRefusedInOneLine) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--minutes", "0.5"},
                                                      {"--hours", "0.01"},
                                                      {"--minutes", "-3"},
                                                      {"--minutes", "ten"},
                                                      {"--hours", "1001"}}) {
        HostProcess host(folder_.path(), arguments);
        const HostProcess::Ended ended = host.Wait();
        EXPECT_EQ(ended.exitCode, 2) << arguments[1];
        EXPECT_EQ(Lines(ended.errors), 1) << ended.errors;
        EXPECT_NE(ended.errors.find("from 1 minute"), std::string::npos) << ended.errors;
        EXPECT_EQ(ended.out, "");
    }
    EXPECT_FALSE(fs::exists(folder_.path() / "out"));
}

// Found before the span, not after it: the companion's own folder inside may be writable when
// the folder for the screenshots is not.
TEST_F(RunCommandTest, AFolderThatCannotBeWrittenIsRefusedBeforeTheRun) {
    if (HostProcess(folder_.path(), {"--minutes", "0"}, true).Wait().exitCode != 2)
        GTEST_SKIP() << "the program cannot be started by another user from where it lies";
    const fs::path shut = folder_.path() / "shut";
    fs::create_directories(shut / "program");
    fs::permissions(shut / "program", fs::perms::all);
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    folder_.Write("file", "");
    for (const std::string& out : {shut.string(), (folder_.path() / "file" / "out").string()}) {
        HostProcess host(folder_.path(), {"--minutes", "1", "--out", out}, true);
        const HostProcess::Ended ended = host.Wait();
        EXPECT_EQ(ended.exitCode, 1) << out;
        EXPECT_EQ(Lines(ended.errors), 1) << ended.errors;
        EXPECT_NE(ended.errors.find("cannot write into " + out), std::string::npos) << ended.errors;
        EXPECT_EQ(ended.out, "") << out;
    }
    fs::permissions(shut, fs::perms::owner_all, fs::perm_options::add);
}

// A short run from a folder of one's own, with the screenshots' folder named relative to it.
// Each photograph with the dialog expanded shows the panel as the companion painted it from
// its reading of the screen in the photograph: a picture or marker screen's view at that
// screen's size, and no view beside any other screen (whose picture would be the previous
// screen's).
TEST_F(RunCommandTest, AShortRunPhotographsEachScreenBesideThePanelOfItsOwnReading) {
    HostProcess host(folder_.path(), {"--minutes", "1.2", "--out", "pictures"});
    const HostProcess::Ended ended = host.Wait();
    ASSERT_EQ(ended.exitCode, 0) << ended.out << ended.errors;
    const fs::path pictures = folder_.path() / "pictures";
    EXPECT_TRUE(fs::exists(pictures / "contact-sheet.png"));

    desktop::BitmapPixels skin;
    ASSERT_TRUE(resources::DrawBitmap(kSkin, skin));
    int checked = 0;
    for (int state = 1; state <= 14; ++state) {
        char name[32];
        std::snprintf(name, sizeof name, "expanded-state-%02d.png", state);
        if (!fs::exists(pictures / name)) {
            EXPECT_TRUE(NamedAsMissing(ended.out, "expanded", state))
                << name << " is neither there nor named as missing";
            continue;
        }
        const std::optional<sim::Image> photograph = ReadPng((pictures / name).string());
        ASSERT_TRUE(photograph) << name;
        const DialogPhotograph dialog(skin, *photograph);
        ASSERT_TRUE(dialog.Found()) << name;
        const std::optional<win::SIZE> view = ViewShown(state);
        const int top = kViewInPanel.y;
        if (!view) {
            EXPECT_TRUE(
                dialog.PanelShowsSkin(kViewInPanel.x, top, kLeftOfPictures, top + kViewTallest))
                << name << ": a view beside a screen that has none";
        } else {
            const int right = kViewInPanel.x + view->cx;
            const int bottom = top + view->cy;
            EXPECT_GT(dialog.PanelShareOffSkin(kViewInPanel.x, top, right, bottom), 0.75) << name;
            if (view->cx < kViewWidest) {
                EXPECT_TRUE(dialog.PanelShowsSkin(right, top, right + 10, bottom))
                    << name << ": a wider view than the screen's";
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << ended.out;
}

// Tools that stop a program often ask twice; the second request changes nothing.
TEST_F(RunCommandTest, AnInterruptedRunEndsBetweenStepsAndLeavesOnlyWholeFiles) {
    HostProcess host(folder_.path(), {"--minutes", "3", "--out", "pictures"});
    ASSERT_TRUE(host.ReadUntil("screenshot"));
    host.Signal(SIGINT);
    // Written as the companion closes.
    ASSERT_TRUE(host.ReadUntil("contact-sheet.png"));
    host.Signal(SIGINT);
    const HostProcess::Ended ended = host.Wait();
    EXPECT_EQ(ended.exitCode, 128 + SIGINT) << ended.out << ended.errors;
    // The interruption is the one reason: nothing else went wrong.
    EXPECT_NE(ended.out.find("\nrun FAILED: interrupted before the span was over\n"),
              std::string::npos)
        << ended.out;
    for (const fs::path& file : FilesBelow(folder_.path() / "pictures")) {
        EXPECT_NE(file.extension(), ".tmp") << file;
        if (file.extension() == ".png") {
            EXPECT_TRUE(ReadPng(file.string())) << file;
        }
    }
}

}  // namespace
