#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "sim/browser.h"
#include "sim/decoys.h"
#include "toolkit/message_wait.h"
#include "toolkit/mouse_input.h"

namespace {

using sim::Browser;
using sim::BrowserKind;
using sim::BrowserOptions;
using sim::Game;

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        resources::Install();
    }
    void TearDown() override { desktop::Reset(); }
};

std::string ClassOf(win::HWND window) {
    char name[128] = {};
    win::GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TitleOf(win::HWND window) {
    char text[256] = {};
    win::GetWindowTextA(window, text, sizeof text);
    return text;
}

// The screen's pixels of the page at zoom 1 against the game's own drawing.
bool PageOnScreenIs(const Browser& browser, const sim::Image& expected) {
    const win::POINT origin = browser.GameToScreen({0, 0});
    for (int y = 0; y < expected.height; y += 3) {
        for (int x = 0; x < expected.width; x += 3) {
            if (desktop::ScreenPixel(origin.x + x, origin.y + y) !=
                expected.pixels[static_cast<size_t>(y) * expected.width + x]) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(BrowserTest, ChromeShowsTheGameBelowItsBar) {
    Browser browser(Game::DefaultFlow());
    PumpMessages();
    EXPECT_EQ(ClassOf(browser.Window()), "Chrome_WidgetWin_1");
    EXPECT_EQ(ClassOf(browser.Page()), "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(TitleOf(browser.Window()), "Quorle - Dozo");
    EXPECT_EQ(win::GetForegroundWindow(), browser.Window());
    EXPECT_EQ(browser.PageSize().cx, 848);
    EXPECT_EQ(browser.PageSize().cy, 600);
    EXPECT_GE(browser.PageOrigin().y, sim::kBrowserBarHeight);
    EXPECT_TRUE(PageOnScreenIs(browser, browser.GetGame().Render()));
}

}  // namespace
