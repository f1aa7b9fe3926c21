#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop.h"
#include "sim/host/photographer.h"
#include "sim/png_writer.h"
#include "support/temp_dir.h"

namespace {

// A photographer of its own folder. Each look moves a small window along the top of the
// screen, so that every moment's screen differs, and writes that screen beside the photographs
// to tell which moment a photograph shows.
class Camera {
  public:
    Camera() {
        win::WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &win::DefWindowProcA;
        windowClass.lpszClassName = "Marker";
        windowClass.hbrBackground = static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH));
        win::RegisterClassA(&windowClass);
        marker_ = win::CreateWindowExA(0, "Marker", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 8, 8,
                                       nullptr, nullptr, nullptr, nullptr);
    }
    ~Camera() { win::DestroyWindow(marker_); }

    // A look at scene `scene` (state 3 + scene) at `tick`.
    void Look(int scene, win::DWORD tick, bool playing, bool read, bool collapsed = false) {
        win::SetWindowPos(marker_, nullptr, static_cast<int>(tick / 100), 0, 0, 0,
                          win::SWP_NOSIZE | win::SWP_NOZORDER);
        const Screenshots::Frame frame = Screenshots::Grab({0, 0, 100, 20});
        sim::WritePng(folder_.File("look-" + std::to_string(tick) + ".png"), frame.screen.width,
                      frame.screen.height, frame.screen.pixels);
        photographer_.Look({.scene = scene,
                            .round = 0,
                            .state = 3 + scene,
                            .collapsed = collapsed,
                            .playing = playing,
                            .read = read,
                            .area = {0, 0, 100, 20},
                            .tick = tick});
    }

    // The tick of the look whose screen the photograph shows; -1 for no photograph.
    long PhotographedAt(const std::string& name) const {
        const auto photograph = folder_.Read(name + ".png");
        if (!photograph) return -1;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            const std::string file = entry.path().filename().string();
            if (file.rfind("look-", 0) == 0 && folder_.Read(file) == photograph)
                return std::stol(file.substr(5));
        }
        return -2;
    }

    Photographer& photographer() { return photographer_; }

  private:
    TempDir folder_;
    Screenshots screenshots_{folder_.path()};
    Photographer photographer_{screenshots_};
    win::HWND marker_ = nullptr;
};

class HostPhotographerTest : public ::testing::Test {
  protected:
    // A small screen: every look writes it out.
    void SetUp() override { desktop::Reset({.width = 120, .height = 20}); }
};

TEST_F(HostPhotographerTest, AScreenIsTakenOnceItHasBeenOnASecondWithTheCompanionReadingIt) {
    Camera camera;
    camera.Look(0, 1000, true, true);  // the look that sees it come: the page may not show it yet
    camera.Look(0, 1100, true, false);
    camera.Look(0, 1200, true, true);
    camera.Look(0, 1900, true, true);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), -1);
    camera.Look(0, 2000, true, true);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 2000);
    // Taken once: later moments of the screen, and the screen coming again, change nothing.
    camera.Look(0, 2100, true, true);
    camera.Look(1, 2200, true, true);
    camera.Look(0, 9000, true, true);
    camera.Look(0, 9100, true, true);
    camera.photographer().Finish();
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 2000);
}

TEST_F(HostPhotographerTest, AScreenLeftSoonerIsTakenFromItsBestMoment) {
    struct Case {
        std::vector<std::pair<bool, bool>> looks;  // playing, read; 100 ms apart from 1000
        long taken;
    };
    const Case cases[] = {
        // The first moment the companion read it while playing, over any moment it only played.
        {{{true, true}, {true, false}, {true, true}, {true, true}, {false, true}}, 1200},
        // Else the first moment it played.
        {{{true, true}, {false, true}, {true, false}, {true, false}}, 1200},
        // Read but not playing (searching or thinking), or only on the look that saw it come.
        {{{true, true}, {false, true}, {false, false}}, -1},
    };
    for (const Case& c : cases) {
        Camera camera;
        win::DWORD tick = 1000;
        for (const auto& [playing, read] : c.looks) {
            camera.Look(0, tick, playing, read);
            tick += 100;
        }
        EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), -1) << "not before it goes";
        camera.Look(1, tick, true, false);
        EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), c.taken) << c.taken;
    }
}

TEST_F(HostPhotographerTest, EachFaceIsAScreenOfItsOwnAndWhatWasNotTakenIsNamed) {
    Camera camera;
    camera.Look(0, 1000, true, true);
    camera.Look(0, 1100, true, false);
    // Collapsed in the middle of the screen: the expanded one is taken from what it had, and
    // the collapsed face starts afresh.
    camera.Look(0, 1200, true, true, true);
    camera.Look(0, 1300, true, false, true);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 1100);
    camera.photographer().Finish();
    EXPECT_EQ(camera.PhotographedAt("collapsed-state-03"), 1300);

    const std::vector<std::string> missing = camera.photographer().Missing();
    EXPECT_EQ(missing.size(), 26u);
    EXPECT_EQ(missing.front(), "expanded 1 TITLE");
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "expanded 3 RULES"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "collapsed 3 RULES"), 0);
    EXPECT_EQ(missing.back(), "collapsed 14 READY");
}

}  // namespace
