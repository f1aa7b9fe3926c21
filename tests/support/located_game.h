// A game in a new browser in front of everything, shown to a new reader that looks for it during
// one sweep of its search areas.
#pragma once

#include <optional>
#include <utility>

#include "screen/game_screen.h"
#include "sim/browser.h"
#include "sim/game.h"
#include "support/reader_state.h"
#include "toolkit/message_wait.h"

class LocatedGame {
  public:
    explicit LocatedGame(sim::Game game) : browser_(std::move(game)) {
        PumpMessages();
        ResetReaderState();
        screen_.emplace();
        located_ = LocateWithinSweep(*screen_);
    }
    explicit LocatedGame(const sim::Scene& scene) : LocatedGame(sim::Game({scene})) {}

    bool located() const { return located_; }
    sim::Browser& browser() { return browser_; }
    sim::Game& game() { return browser_.GetGame(); }
    GameScreen& screen() { return *screen_; }

    // Shows what the game draws after a change from outside the page's input.
    void Repaint() {
        browser_.Refresh();
        PumpMessages();
    }

    // A window point of the game page.
    Point InWindow(win::POINT page) const {
        const win::POINT p = browser_.GameToWindow(page);
        return {p.x, p.y};
    }

  private:
    sim::Browser browser_;
    std::optional<GameScreen> screen_;
    bool located_ = false;
};
