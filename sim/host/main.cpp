// The desktop host: the simulated browser with the game, and the companion started as its entry
// point starts it, on the virtual clock. A local server offers newer knowledge files and the
// companion is pointed at it through its settings; a person switches AutoPlay on and watches
// for the span asked for. Prints a line per game, the tallies of the dialog beside the game's,
// the figures a long run must keep flat, and where the screenshots are. Exits 0 only when whole
// games were played, the tallies agree, the refresh happened and nothing grew or stayed behind;
// otherwise it says why in one line.
//   quorle_desktop [--minutes N | --hours N] [--out FOLDER]
#include <cstdio>
#include <memory>

#include "app/program_start.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "sim/host/figures.h"
#include "sim/host/interruption.h"
#include "sim/host/knowledge_files.h"
#include "sim/host/person.h"
#include "sim/host/run_options.h"
#include "sim/host/screenshots.h"
#include "sim/host/verdict.h"

CBaseTemplateApp theApp;

namespace {

Person* g_person = nullptr;

void PersonTick(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
    g_person->Tick();
}

bool Agree(const char* name, const std::string& dialog, int game) {
    const std::string expected = std::string(name) + ": " + std::to_string(game);
    std::printf("  %-14s the game counted %d\n", dialog.c_str(), game);
    return dialog == expected;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : separator) + part;
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    // A line per game as it ends, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KeepLargeBlocksApart(true);
    const std::optional<RunOptions> options = ParseRunOptions(argc, argv);
    if (!options) return 2;
    CatchInterruptions();
    const std::filesystem::path folder = std::filesystem::absolute(options->folder);
    const std::optional<ShippedKnowledge> shipped = ReadShippedKnowledge(QUORLE_DATA_DIR);
    if (!shipped || !WritableFolder(folder)) return 1;
    const std::filesystem::path programFolder = folder / "program";

    desktop::Reset();
    const KnowledgeServer server(*shipped);
    if (!PrepareProgramFolder(programFolder, *shipped, server.Url())) return 1;
    desktop::SetModulePath((programFolder / "Tandry.exe").string());
    std::printf("knowledge-file server at %s, the companion in %s\n", server.Url().c_str(),
                programFolder.string().c_str());

    const ProgramStart start;
    sim::Browser browser(sim::Game::DefaultFlow());
    Screenshots screenshots(folder);
    Person person(browser, programFolder, options->spanMs, screenshots);
    g_person = &person;
    const int threadsBefore = RunningThreads();
    const win::UINT_PTR timer = win::SetTimer(nullptr, 0, Person::kTickMs, &PersonTick);
    const int exitCode = start.Run();
    win::KillTimer(nullptr, timer);
    g_person = nullptr;
    const int threadsAfter = RunningThreads();

    const RunReport& report = person.Report();
    std::printf("tallies as the dialog shows them, beside the game's:\n");
    bool agree = Agree("Games", report.dialogTallies[0], report.gameTally.games);
    agree &= Agree("HiScore", report.dialogTallies[1], report.gameTally.hiScore);
    agree &= Agree("Tokens", report.dialogTallies[2], report.gameTally.tokens);
    const bool flat = report.figuresAtGameEnd.Flat();
    std::printf("  threads before the companion: %d, after it: %d\n", threadsBefore, threadsAfter);
    for (const bool collapsed : {false, true}) {
        const std::vector<std::string>& missing = report.notPhotographed[collapsed];
        if (missing.empty()) continue;
        std::printf(
            "not photographed %s, the dialog never showing the companion's reading of them "
            "while they were on: %s\n",
            collapsed ? "collapsed" : "expanded", Joined(missing, ", ").c_str());
    }

    const std::vector<std::string> failures =
        RunFailures(report, {.companionExitCode = exitCode,
                             .talliesAgree = agree,
                             .figuresFlat = flat,
                             .threadsLeft = threadsAfter != threadsBefore});
    if (failures.empty()) {
        std::printf("run passed\n");
        return 0;
    }
    std::printf("run FAILED: %s\n", Joined(failures, "; ").c_str());
    return report.interruption != 0 ? 128 + report.interruption : 1;
}
