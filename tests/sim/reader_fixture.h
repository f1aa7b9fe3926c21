// The simulated game in a browser, read by the program's screen reader.
#pragma once

#include <memory>
#include <utility>

#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "support/browser_game_fixture.h"

class ReaderTest : public BrowserGameTest {
  protected:
    void TearDown() override {
        reader_.reset();
        BrowserGameTest::TearDown();
    }

    // Shows the game, in the browser of the game before if there is one, to a reader that has
    // seen nothing yet.
    void ShowToNewReader(sim::Game game) {
        reader_.reset();
        ResetReaderState();
        if (browser_) {
            browser_->GetGame() = std::move(game);
            Repaint();
        } else {
            Show(std::move(game));
        }
        reader_ = std::make_unique<GameScreen>();
    }
    // The reader as a tick that found the game's anchor in the browser window leaves it: its next
    // tick searches only the square around that anchor.
    void KeepAnchor() {
        g_previousGameWindow = browser_->Window();
        win::GetWindowRect(browser_->Window(), &g_previousWindowRect);
        g_anchorFound = true;
        g_anchorMatch = InWindow(browser_->GetGame().Anchor());
    }

    // Shows the game to a new reader that found its anchor before; false when the reader's tick
    // does not locate the game around that anchor.
    bool NewReaderLocates(sim::Game game) {
        ShowToNewReader(std::move(game));
        KeepAnchor();
        return reader_->LocateGame();
    }
    bool NewReaderLocates(const sim::Scene& scene) { return NewReaderLocates(sim::Game({scene})); }

    GameScreen& Reader() { return *reader_; }

    std::unique_ptr<GameScreen> reader_;
};
