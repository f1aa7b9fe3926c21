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

sim::Image Screen() {
    const desktop::Settings& settings = desktop::Current();
    return {settings.width, settings.height, desktop::ScreenPixels()};
}

}  // namespace

bool Screenshots::Take(const std::string& name, const std::string& caption, const win::RECT& area) {
    const sim::Image screen = Screen();
    sim::Image part = sim::MakeImage(area.right - area.left, area.bottom - area.top, 0);
    sim::CopyRegion(part, 0, 0, screen, {area.left, area.top, area.right - 1, area.bottom - 1});
    m_cells.push_back({caption, std::move(part)});
    return Save(m_folder / (name + ".png"), screen);
}

bool Screenshots::WriteSheet(const std::string& name) const {
    return m_cells.empty() ||
           Save(m_folder / (name + ".png"), sim::ContactSheet(m_cells, kSheetColumns));
}
