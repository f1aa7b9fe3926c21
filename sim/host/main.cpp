// The desktop host: builds a simulated desktop, opens the Chrome-like browser with the game at
// the top left of the screen, plays one round through all fourteen screens as a user would, and
// writes a PNG screenshot of the screen at each screen and a contact sheet of them all into the
// folder given as the first argument.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "sim/browser.h"
#include "sim/contact_sheet.h"
#include "sim/png_writer.h"
#include "toolkit/capture.h"
#include "toolkit/message_wait.h"
#include "toolkit/mouse_input.h"
#include "win/win.h"

namespace {

constexpr int kScreens = 14;

bool Save(const std::filesystem::path& file, const sim::Image& image) {
    if (!sim::WritePng(file.string(), image.width, image.height, image.pixels)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", std::filesystem::absolute(file).string().c_str());
    return true;
}

sim::Image Screen() {
    const desktop::Settings& settings = desktop::Current();
    sim::Image screen;
    screen.width = settings.width;
    screen.height = settings.height;
    screen.pixels = desktop::ScreenPixels();
    return screen;
}

sim::Image PageOf(const sim::Browser& browser, const sim::Image& screen) {
    const win::POINT origin = browser.GameToScreen({0, 0});
    sim::Image page = sim::MakeImage(sim::kPageWidth, sim::kPageHeight, 0);
    sim::CopyRegion(
        page, 0, 0, screen,
        {origin.x, origin.y, origin.x + sim::kPageWidth - 1, origin.y + sim::kPageHeight - 1});
    return page;
}

// One click of the user's mouse on a game point.
void ClickGame(const sim::Browser& browser, win::POINT point) {
    const win::POINT p = browser.GameToWindow(point);
    ClickInRectOnce(browser.Window(), {p.x - 1, p.y - 1, p.x + 1, p.y + 1}, kPrimaryButton, false,
                    0, 0);
    PumpMessages();
}

win::POINT Centre(const sim::Box& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Does what the screen asks for: finds everything on the picture screens, picks a marker on
// the marker screens, and presses the button that leads on.
void PlayScreen(sim::Browser& browser) {
    const sim::Game& game = browser.GetGame();
    std::vector<win::POINT> finds;
    for (const sim::HiddenObject& o : game.Objects())
        finds.push_back(Centre(o.box));
    for (const sim::Difference& d : game.Differences())
        finds.push_back(Centre(d.right));
    for (const win::POINT& p : finds)
        ClickGame(browser, p);
    if (!game.Markers().empty()) {
        ClickGame(browser, game.Markers().front().clickPoint);
        return;
    }
    const std::vector<sim::ButtonView> buttons = game.Buttons();
    const auto next = std::find_if(buttons.begin(), buttons.end(), [&](const sim::ButtonView& b) {
        return game.CurrentScene().next.count(b.flag) != 0 && b.flag != 6 && b.flag != 7 &&
               b.flag != 8;
    });
    if (next != buttons.end()) ClickGame(browser, Centre(next->hit));
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "out";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }

    desktop::Reset();
    resources::Install();
    // The companion's own start-up step, for the searches that outline what they look at.
    CreateOutlinePens();
    sim::Browser browser(sim::Game::DefaultFlow());
    if (!browser.Window()) {
        std::fprintf(stderr, "cannot open the browser window\n");
        return 1;
    }
    PumpMessages();

    std::vector<std::pair<int, sim::SheetCell>> cells;
    for (int i = 0; i < kScreens; ++i) {
        const int state = browser.GetGame().State();
        const sim::Image screen = Screen();
        char name[40];
        std::snprintf(name, sizeof name, "screen-%02d-state-%02d.png", i + 1, state);
        if (!Save(folder / name, screen)) return 1;
        cells.push_back(
            {state,
             {std::to_string(state) + "  " + sim::ScreenName(state), PageOf(browser, screen)}});
        PlayScreen(browser);
    }
    std::sort(cells.begin(), cells.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<sim::SheetCell> sheet;
    for (auto& cell : cells)
        sheet.push_back(std::move(cell.second));
    return Save(folder / "contact-sheet.png", sim::ContactSheet(sheet, 4)) ? 0 : 1;
}
