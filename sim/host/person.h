// The person at the simulated desktop during a run, acting from a timer of the dialog's thread:
// moves the companion beside the browser, switches AutoPlay on with a click once the companion
// monitors the game and its knowledge files are refreshed, photographs every kind of screen with
// the dialog expanded and collapsed during the first games, and closes the companion when the
// span is over and no game is half counted, or at once when the run is interrupted.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sim/browser.h"
#include "sim/game_tally.h"
#include "sim/host/figures.h"
#include "sim/host/paint_watch.h"
#include "sim/host/photographer.h"

class CSkinDialog;

struct RunReport {
    bool refreshed = false;
    std::array<std::string, 3> dialogTallies;  // "Games: ...", "HiScore: ...", "Tokens: ..."
    sim::GameTally gameTally;
    FigureLog figuresAtGameEnd;  // from the first game played wholly without photographs on
    bool closedInTime = false;
    int interruption = 0;  // the signal that ended the run early; 0 for none
    // The kinds of screen not photographed, expanded and collapsed, as "4 QUESTION".
    std::array<std::vector<std::string>, 2> notPhotographed;
    bool photographsWritten = true;  // every photograph and the contact sheet
};

class Person {
  public:
    Person(sim::Browser& browser, std::filesystem::path programFolder, win::DWORD spanMs,
           Screenshots& screenshots);

    // Every kTickMs of virtual time.
    void Tick();
    static constexpr win::UINT kTickMs = 100;

    const RunReport& Report() const { return m_report; }

  private:
    // What the dialog last showed of the companion's reading (see View).
    struct Shown {
        int state = 0;
        int afterLooks = 0;
    };

    win::DWORD Elapsed() const;
    void Arrange(CSkinDialog& dialog);
    void CheckRefresh();
    void ClickButton(CSkinDialog& dialog, int id);
    void WatchGame(CSkinDialog& dialog);
    bool Collapsed(CSkinDialog& dialog) const;
    void WatchPaints(CSkinDialog& dialog);
    void Photograph(CSkinDialog& dialog);
    void EndPhotography();
    void Close(CSkinDialog& dialog);

    sim::Browser& m_browser;
    std::filesystem::path m_programFolder;
    win::DWORD m_spanMs;
    Screenshots& m_screenshots;
    Photographer m_photographer;
    win::DWORD m_started;
    bool m_arranged = false;
    bool m_autoPlay = false;
    int m_expandedHeight = 0;
    bool m_closed = false;
    bool m_photographing = true;
    int m_looks = 0;
    CSkinDialog* m_dialog = nullptr;
    win::HWND m_panel = nullptr;
    Shown m_panelShown;
    Shown m_dialogShown;
    std::vector<std::unique_ptr<PaintWatch>> m_paintWatches;
    sim::GameWatch m_watch;
    RunReport m_report;
};
