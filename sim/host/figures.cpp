#include "sim/host/figures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

Figures CurrentFigures() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {desktop::Live(), resident * (sysconf(_SC_PAGESIZE) / 1024)};
}

int HandleTotal(const desktop::LiveCounts& c) {
    return c.windows + c.dcs + c.bitmaps + c.pens + c.brushes + c.fonts + c.others;
}

int RunningThreads() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? -1
                 : static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator()));
}
