#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "sim/host/photographer.h"
#include "sim/png_writer.h"
#include "support/temp_dir.h"

namespace {

// What the dialog shows at a look, as the photographer is told it.
enum class Dialog {
    kReading,     // painted since the last look from a reading of the screen on now
    kStale,       // last painted before the screen came, from a reading of the same state
    kOtherState,  // painted since the last look, from a reading of another state
    kWaiting,     // as kReading, but a window still waits to be painted
    kThinking,    // as kReading, but the dialog does not say "Playing..."
};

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
    void Look(int scene, win::DWORD tick, Dialog dialog, bool collapsed = false) {
        ++looks_;
        if (scene != scene_ || collapsed != collapsed_) screenCame_ = looks_;
        scene_ = scene;
        collapsed_ = collapsed;
        win::SetWindowPos(marker_, nullptr, static_cast<int>(tick / 100), 0, 0, 0,
                          win::SWP_NOSIZE | win::SWP_NOZORDER);
        const Screenshots::Frame frame = Screenshots::Grab({0, 0, 100, 20});
        sim::WritePng(folder_.File("look-" + std::to_string(tick) + ".png"), frame.screen.width,
                      frame.screen.height, frame.screen.pixels);
        const int state = 3 + scene;
        photographer_.Look(
            {.look = looks_,
             .scene = scene,
             .round = 0,
             .state = state,
             .collapsed = collapsed,
             .playing = dialog != Dialog::kThinking,
             .shownState = dialog == Dialog::kOtherState ? state + 1 : state,
             .shownAfterLooks = dialog == Dialog::kStale ? screenCame_ - 1 : looks_ - 1,
             .painted = dialog != Dialog::kWaiting,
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
    int looks_ = 0;
    int scene_ = -1;
    bool collapsed_ = false;
    int screenCame_ = 0;
};

class HostPhotographerTest : public ::testing::Test {
  protected:
    // A small screen: every look writes it out.
    void SetUp() override { desktop::Reset({.width = 120, .height = 20}); }
};

TEST_F(HostPhotographerTest, AScreenIsTakenOnceItHasBeenOnASecondWithItsReadingShown) {
    Camera camera;
    // The look that sees the screen come cannot see a paint after it.
    camera.Look(0, 1000, Dialog::kReading);
    camera.Look(0, 1100, Dialog::kStale);
    camera.Look(0, 1200, Dialog::kReading);
    camera.Look(0, 1900, Dialog::kReading);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), -1);
    camera.Look(0, 2000, Dialog::kReading);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 2000);
    // Taken once: later moments of the screen, and the screen coming again, change nothing.
    camera.Look(0, 2100, Dialog::kReading);
    camera.Look(1, 2200, Dialog::kReading);
    camera.Look(0, 9000, Dialog::kReading);
    camera.Look(0, 9100, Dialog::kReading);
    camera.photographer().Finish();
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 2000);
}

TEST_F(HostPhotographerTest, AScreenLeftSoonerIsTakenFromTheFirstMomentItsReadingShowed) {
    struct Case {
        std::vector<Dialog> looks;  // 100 ms apart from 1000
        long taken;
    };
    const Case cases[] = {
        {{Dialog::kStale, Dialog::kStale, Dialog::kReading, Dialog::kReading}, 1200},
        {{Dialog::kStale, Dialog::kWaiting, Dialog::kThinking, Dialog::kReading}, 1300},
        // The dialog shows the previous screen, the reading of another screen, a picture still
        // to be painted, or the companion not playing: no photograph.
        {{Dialog::kStale, Dialog::kStale}, -1},
        {{Dialog::kStale, Dialog::kOtherState, Dialog::kOtherState}, -1},
        {{Dialog::kStale, Dialog::kWaiting}, -1},
        {{Dialog::kStale, Dialog::kThinking}, -1},
    };
    for (const Case& c : cases) {
        Camera camera;
        win::DWORD tick = 1000;
        for (const Dialog dialog : c.looks) {
            camera.Look(0, tick, dialog);
            tick += 100;
        }
        EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), -1) << "not before it goes";
        camera.Look(1, tick, Dialog::kReading);
        EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), c.taken) << c.taken;
    }
}

TEST_F(HostPhotographerTest, EachFaceIsAScreenOfItsOwnAndWhatWasNotTakenIsNamed) {
    Camera camera;
    camera.Look(0, 1000, Dialog::kStale);
    camera.Look(0, 1100, Dialog::kReading);
    // Collapsed in the middle of the screen: the expanded one is taken from what it had, and
    // the collapsed face starts afresh; its first look cannot show a paint after it.
    camera.Look(0, 1200, Dialog::kReading, true);
    EXPECT_EQ(camera.PhotographedAt("expanded-state-03"), 1100);
    camera.Look(0, 1300, Dialog::kReading, true);
    camera.photographer().Finish();
    EXPECT_EQ(camera.PhotographedAt("collapsed-state-03"), 1300);

    for (const bool collapsed : {false, true}) {
        const std::vector<std::string> missing = camera.photographer().Missing(collapsed);
        EXPECT_EQ(missing.size(), 13u);
        EXPECT_EQ(missing.front(), "1 TITLE");
        EXPECT_EQ(std::count(missing.begin(), missing.end(), "3 RULES"), 0);
        EXPECT_EQ(missing.back(), "14 READY");
    }
}

}  // namespace
