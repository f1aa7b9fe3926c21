// The simulated game in a browser in front of everything, for the tests that read the game with
// the screen reader.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sim/browser.h"
#include "sim/game.h"
#include "support/screen_fixture.h"
#include "toolkit/geometry.h"
#include "toolkit/message_wait.h"

inline sim::Scene MakeScene(int state, std::uint32_t seed = 1,
                            std::optional<win::POINT> anchor = std::nullopt) {
    sim::Scene scene;
    scene.state = state;
    scene.seed = seed;
    scene.anchor = anchor;
    return scene;
}

inline Rect ToRect(const sim::Box& box) {
    return {box.left, box.top, box.right, box.bottom};
}

class BrowserGameTest : public ScreenTest {
  protected:
    void TearDown() override {
        browser_.reset();
        ScreenTest::TearDown();
    }

    // Shows a game in a new browser in front of everything.
    sim::Browser& Show(sim::Game game) {
        browser_.reset();
        browser_ = std::make_unique<sim::Browser>(std::move(game));
        PumpMessages();
        return *browser_;
    }
    sim::Browser& Show(std::vector<sim::Scene> scenes) {
        return Show(sim::Game(std::move(scenes)));
    }
    // Moves the shown game to another scene.
    void GoTo(int scene) {
        browser_->GetGame().GoTo(scene);
        Repaint();
    }
    // Shows what the game draws after a change from outside the page's input.
    void Repaint() {
        browser_->Refresh();
        PumpMessages();
    }

    // A window point of the game page.
    Point InWindow(win::POINT page) const {
        const win::POINT p = browser_->GameToWindow(page);
        return {p.x, p.y};
    }
    sim::Box InWindow(const sim::Box& page) const {
        const Point topLeft = InWindow(win::POINT{page.left, page.top});
        return page.Offset(topLeft.x - page.left, topLeft.y - page.top);
    }

    std::unique_ptr<sim::Browser> browser_;
};
