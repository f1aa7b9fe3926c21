// PNG screenshots of the whole simulated screen, and a contact sheet of the part of each that
// shows the game and the companion.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sim/contact_sheet.h"
#include "win/win.h"

class Screenshots {
  public:
    // The whole screen as it is now, and the part of it for the sheet.
    struct Frame {
        sim::Image screen;
        win::RECT area{};
    };
    static Frame Grab(const win::RECT& area);

    explicit Screenshots(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Writes <name>.png and keeps the frame's area of it, captioned, for the sheet. Prints the
    // path.
    bool Take(const std::string& name, const std::string& caption, const Frame& frame);
    bool WriteSheet(const std::string& name) const;

  private:
    std::filesystem::path m_folder;
    std::vector<sim::SheetCell> m_cells;
};
