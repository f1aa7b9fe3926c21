/*
 * Grab copies the whole simulated screen along with the area to keep. Take saves the screen and
 * keeps that area, halved and captioned, as a cell. WriteSheet lays the cells four across into one
 * more file. A failed Save is reported and clears the flag that AllWritten returns.
 */
#include "sim/host/screenshots.h"

#include <cstdio>

#include "desktop/desktop.h"
#include "sim/png_writer.h"

namespace {

constexpr int kSheetColumns = 4;

}  // namespace

Screenshots::Frame Screenshots::Grab(const win::RECT& area) {
    const desktop::Settings& settings = desktop::Current();
    return {{settings.width, settings.height, desktop::ScreenPixels()}, area};
}

void Screenshots::Take(const std::string& name, const std::string& caption, const Frame& frame) {
    const win::RECT& area = frame.area;
    // A RECT's right and bottom are exclusive and a Box's are inclusive: a rect from 0 to 200
    // keeps columns 0 to 199.
    m_cells.push_back({caption, sim::Halved(frame.screen, {area.left, area.top, area.right - 1,
                                                           area.bottom - 1})});
    Save(name, frame.screen);
}

void Screenshots::WriteSheet(const std::string& name) {
    if (m_cells.empty()) return;
    Save(name, sim::ContactSheet(m_cells, kSheetColumns));
    m_cells = {};
}

void Screenshots::Save(const std::string& name, const sim::Image& image) {
    const std::filesystem::path file = std::filesystem::absolute(m_folder / (name + ".png"));
    if (!sim::WritePng(file.string(), image.width, image.height, image.pixels)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        m_allWritten = false;
        return;
    }
    std::printf("  screenshot %s\n", file.string().c_str());
}
