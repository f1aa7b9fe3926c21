// PNG screenshots of the whole simulated screen, and a contact sheet of the part of each that
// shows the game and the companion. Only that part, halved, is kept for the sheet.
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

    // Writes <name>.png and keeps the frame's area of it, halved and captioned, for the sheet.
    // Prints the path, or on failure why on stderr.
    void Take(const std::string& name, const std::string& caption, const Frame& frame);
    // Writes <name>.png of the pictures kept so far, when there are any, and lets them go.
    void WriteSheet(const std::string& name);
    // Whether every file so far was written.
    bool AllWritten() const { return m_allWritten; }

  private:
    void Save(const std::string& name, const sim::Image& image);

    std::filesystem::path m_folder;
    std::vector<sim::SheetCell> m_cells;
    bool m_allWritten = true;
};
