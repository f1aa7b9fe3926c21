/*
 * Takes the process's figures and judges whether a long run kept them flat. CurrentFigures counts
 * the desktop's live handles and the hint pictures held, and reads the resident memory. FigureLog
 * keeps the first and latest figures and snapshots the handle groups at the first game and at the
 * first later game whose non-hint handles differ. Flat prints all of this and gives the verdict.
 */
#include "sim/host/figures.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "screen/panel_pictures.h"

namespace {

// The memory a long run may gain over all its games: the allocator's own rounding, not a
// growth per game (which would pass it within a few dozen games).
constexpr long kMemoryAllowanceKiB = 4 * 1024;

// The sum of every group's count, whatever its kind or creator.
int HandleTotal(const std::vector<desktop::LiveGroup>& groups) {
    int total = 0;
    for (const desktop::LiveGroup& group : groups)
        total += group.count;
    return total;
}

int HintPicturesHeld() {
    // Counts only the entries that hold a picture.
    return static_cast<int>(std::count_if(g_hintBitmaps.begin(), g_hintBitmaps.end(),
                                          [](const BitmapHandle& picture) { return !!picture; }));
}

// Hint pictures are left out because they are made on first need during the run.
int OtherHandles(const Figures& figures) {
    return figures.handles - figures.hintPictures;
}

// Every kind and maker of handle whose count differs, with both counts.
void PrintChanges(const std::vector<desktop::LiveGroup>& before,
                  const std::vector<desktop::LiveGroup>& after) {
    // Keyed by "kind by creator", in sorted order. A group missing on one side keeps 0 there, so a
    // group that appears only later prints as 0 -> n.
    std::map<std::string, std::pair<int, int>> counts;
    for (const desktop::LiveGroup& group : before)
        counts[group.kind + " by " + group.creator].first = group.count;
    for (const desktop::LiveGroup& group : after)
        counts[group.kind + " by " + group.creator].second = group.count;
    for (const auto& [name, count] : counts) {
        if (count.first != count.second)
            std::printf("    %s: %d -> %d\n", name.c_str(), count.first, count.second);
    }
}

}  // namespace

Figures CurrentFigures(int game) {
    long pages = 0;
    long resident = 0;
    // The second field of statm is the resident page count; if the file cannot be read, both stay
    // 0. With 4 KiB pages, 5000 pages gives 20000 KiB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {game, HandleTotal(desktop::LiveByCreator()), HintPicturesHeld(),
            resident * (sysconf(_SC_PAGESIZE) / 1024)};
}

void KeepLargeBlocksApart(bool apart) {
    // The allocator's defaults, and the largest values its own adjustment reaches.
    mallopt(M_MMAP_THRESHOLD, apart ? 128 * 1024 : 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, apart ? 128 * 1024 : 64 * 1024 * 1024);
}

int RunningThreads() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    // -1 when the task directory cannot be listed; otherwise one entry per thread.
    return error ? -1
                 : static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator()));
}

void FigureLog::Add(const Figures& figures) {
    // The changed snapshot is taken once, at the first game whose non-hint handles differ from the
    // first game's; later changes leave it as it is.
    if (!m_first) {
        m_first = figures;
        m_firstHandles = desktop::LiveByCreator();
    } else if (m_changedGame == 0 && OtherHandles(figures) != OtherHandles(*m_first)) {
        m_changedHandles = desktop::LiveByCreator();
        m_changedGame = figures.game;
    }
    m_last = figures;
}

bool FigureLog::Flat() const {
    if (!m_first) {
        std::printf("  no game after the photographs to measure handles and memory on\n");
        return true;
    }
    const Figures& first = *m_first;
    const Figures& last = m_last;
    std::printf(
        "  handles after game %d: %d (%d hint pictures), after game %d: %d (%d hint "
        "pictures)\n",
        first.game, first.handles, first.hintPictures, last.game, last.handles, last.hintPictures);
    if (m_changedGame != 0) {
        std::printf("  handles other than hint pictures changed by game %d:\n", m_changedGame);
        PrintChanges(m_firstHandles, m_changedHandles);
    }
    std::printf("  memory after game %d: %.1f MiB, after game %d: %.1f MiB\n", first.game,
                first.residentKiB / 1024.0, last.game, last.residentKiB / 1024.0);
    // Strictly less than 4096 KiB: growing from 20000 to 24095 KiB passes, and to 24096 KiB fails.
    return m_changedGame == 0 && last.residentKiB - first.residentKiB < kMemoryAllowanceKiB;
}
