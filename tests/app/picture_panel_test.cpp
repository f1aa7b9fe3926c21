// The picture panel of the companion's dialog while it monitors the game.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_dialog_template.h"
#include "companion_at_work.h"

namespace {

std::vector<win::COLORREF> PanelPixels() {
    const win::RECT panel = probe::ScreenRect(CompanionAtWork::Control(kPanelControl));
    std::vector<win::COLORREF> pixels;
    for (int y = panel.top; y < panel.bottom; ++y)
        for (int x = panel.left; x < panel.right; ++x)
            pixels.push_back(desktop::ScreenPixel(x, y));
    return pixels;
}

using PicturePanel = CompanionAtWork;

// Before the game the panel shows the skin alone; once the companion reads the game it shows
// what it read (on the title screen, the picture of its button), also with hints only on demand.
TEST_F(PicturePanel, ShowsWhatTheMonitorReads) {
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Run([&] {
        MoveAside();
        RunFor(100);
        const std::vector<win::COLORREF> skin = PanelPixels();
        MonitorGame(sim::Game::DefaultFlow());
        RunFor(1000);
        const std::vector<win::COLORREF> shown = PanelPixels();
        ASSERT_EQ(shown.size(), skin.size());
        std::size_t changed = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            changed += shown[i] != skin[i];
        EXPECT_GT(changed, 1000u);
    });
}

}  // namespace
