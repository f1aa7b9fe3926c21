#include "sim/host/screenshots.h"

#include <cstdio>

#include "desktop/desktop.h"
#include "sim/png_writer.h"

namespace {

constexpr int kSheetColumns = 4;

bool Save(const std::filesystem::path& file, const sim::Image& image) {
    if (!sim::WritePng(file.string(), image.width, image.height, image.pixels)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("  screenshot %s\n", std::filesystem::absolute(file).string().c_str());
    return true;
}

}  // namespace

Screenshots::Frame Screenshots::Grab(const win::RECT& area) {
    const desktop::Settings& settings = desktop::Current();
    return {{settings.width, settings.height, desktop::ScreenPixels()}, area};
}

bool Screenshots::Take(const std::string& name, const std::string& caption, const Frame& frame) {
    const win::RECT& area = frame.area;
    sim::Image part = sim::MakeImage(area.right - area.left, area.bottom - area.top, 0);
    sim::CopyRegion(part, 0, 0, frame.screen,
                    {area.left, area.top, area.right - 1, area.bottom - 1});
    m_cells.push_back({caption, std::move(part)});
    return Save(m_folder / (name + ".png"), frame.screen);
}

bool Screenshots::WriteSheet(const std::string& name) const {
    return m_cells.empty() ||
           Save(m_folder / (name + ".png"), sim::ContactSheet(m_cells, kSheetColumns));
}
