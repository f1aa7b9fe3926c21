// The main dialog at 96, 120, 144 and 192 dots per inch, expanded and collapsed, driven as a
// person would. Above 96 the program resizes its window for the unscaled skin (its own factors of
// the skin's size); with the caption and menu bar the platform draws at that resolution, the
// client area is the skin's size at 120, two rows short of it at 144 and, with the menu's three
// titles wrapped onto two rows of the narrow window's bar, one row short at 192. So the tallies,
// which follow the bottom edge, stay clear of the buttons, and collapsed they are out of sight.
// Set QUORLE_FACE_PNG_DIR to keep the pictures (face-<dpi>dpi.png and
// face-<dpi>dpi-collapsed.png).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/dialog_layout.h"
#include "app/skin_dialog.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "face_picture_folder.h"
#include "screen/flag_string.h"
#include "support/reader_state.h"
#include "support/screen_png.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace {

struct Resolution {
    int dpi;
    win::SIZE window;
    win::SIZE client;
};

void PrintTo(const Resolution& r, std::ostream* out) {
    *out << r.dpi << " dpi";
}

constexpr int kCollapse = 232;

bool Overlap(const win::RECT& a, const win::RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class ResolutionFaces : public testing::TestWithParam<Resolution> {
  protected:
    void SetUp() override {
        StartReaderDesktop();
        desktop::SetDpi(GetParam().dpi);
        PlaceProgramWithShippedKnowledge(dir_);
        InitBlankFlagString();
    }
    void TearDown() override { desktop::SetModulePath(""); }

    static CSkinDialog& Dialog() { return *dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd()); }
    static win::HWND Window() { return Dialog().m_hWnd; }
    static win::SIZE ClientSize() {
        win::RECT client;
        win::GetClientRect(Window(), &client);
        return {client.right, client.bottom};
    }
    // The tallies keep off the buttons and, collapsed, out of the client area.
    static void ExpectTalliesClear(bool collapsed) {
        const win::SIZE client = ClientSize();
        const auto rects = StatusTextRects(client.cx, client.cy);
        for (int slot = 2; slot <= 4; ++slot) {
            SCOPED_TRACE(slot);
            if (collapsed) {
                EXPECT_LE(rects[slot].bottom, 0);
            }
            for (const ControlPlace& button : kButtonPlaces) {
                const int top = button.y - (collapsed ? kCollapse : 0);
                EXPECT_FALSE(Overlap(rects[slot],
                                     {button.x, top, button.x + button.width, top + button.height}))
                    << button.id;
            }
        }
    }

    TempDir dir_;
};

TEST_P(ResolutionFaces, TheDialogFitsItsSkinAsThePlatformWouldShowIt) {
    const Resolution& r = GetParam();
    const std::string stem = "face-" + std::to_string(r.dpi) + "dpi";
    Script script;
    // A second for the first monitor ticks to write the status line.
    for (int step = 0; step < 20; ++step)
        script.Then([] {});
    script.Then([&] {
        EXPECT_EQ(Dialog().Text(0), "Game Not Found");
        const win::RECT window = probe::ScreenRect(Window());
        EXPECT_EQ(window.right - window.left, r.window.cx);
        EXPECT_EQ(window.bottom - window.top, r.window.cy);
        EXPECT_EQ(ClientSize().cx, r.client.cx);
        EXPECT_EQ(ClientSize().cy, r.client.cy);
        ExpectTalliesClear(false);
        EXPECT_TRUE(WriteWindowPng(Window(), FacePicturePath(dir_, stem + ".png")));
        user::Click(probe::Centre(probe::Control(Window(), 1006)));
    });
    script.Then([&] {
        EXPECT_EQ(ClientSize().cy, r.client.cy - kCollapse);
        ExpectTalliesClear(true);
        EXPECT_TRUE(WriteWindowPng(Window(), FacePicturePath(dir_, stem + "-collapsed.png")));
        Dialog().PostMessage(win::WM_CLOSE);
    });
    EXPECT_EQ(ui::RunApplication(), 0);
    EXPECT_TRUE(script.Finished());
}

INSTANTIATE_TEST_SUITE_P(EveryResolution, ResolutionFaces,
                         testing::Values(Resolution{96, {233, 376}, {227, 328}},
                                         Resolution{120, {233, 387}, {227, 328}},
                                         Resolution{144, {233, 396}, {227, 326}},
                                         Resolution{192, {233, 455}, {227, 327}}),
                         [](const testing::TestParamInfo<Resolution>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

}  // namespace
