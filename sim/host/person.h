// The person at the simulated desktop during a run, acting from a timer of the dialog's thread:
// moves the companion beside the browser, switches AutoPlay on with a click once the companion
// monitors the game and its knowledge files are refreshed, photographs every kind of screen with
// the dialog expanded and collapsed during the first three games, and closes the companion when
// the span is over and no game is half counted.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/browser.h"
#include "sim/game_tally.h"
#include "sim/host/figures.h"
#include "sim/host/photographer.h"

class CSkinDialog;

struct RunReport {
    bool refreshed = false;
    std::array<std::string, 3> dialogTallies;  // "Games: ...", "HiScore: ...", "Tokens: ..."
    sim::GameTally gameTally;
    FigureLog figuresAtGameEnd;  // from the first game without screenshots on
    bool closedInTime = false;
    std::vector<std::string> notPhotographed;  // as "collapsed 4 QUESTION"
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
    win::DWORD Elapsed() const;
    void Arrange(CSkinDialog& dialog);
    void CheckRefresh();
    void ClickButton(CSkinDialog& dialog, int id);
    void WatchGame(CSkinDialog& dialog);
    bool Collapsed(CSkinDialog& dialog) const;
    void Photograph(CSkinDialog& dialog);
    void Close(CSkinDialog& dialog);

    sim::Browser& m_browser;
    std::filesystem::path m_programFolder;
    win::DWORD m_spanMs;
    Photographer m_photographer;
    win::DWORD m_started;
    bool m_arranged = false;
    bool m_autoPlay = false;
    int m_expandedHeight = 0;
    bool m_closed = false;
    sim::GameWatch m_watch;
    RunReport m_report;
};
