// The companion started as its entry point starts it: the application object runs the main
// dialog modally on the simulated desktop, a person opens the browser with the game beside it,
// uses the dialog's buttons and closes it at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tandry_app.h"
#include "person.h"
#include "screen/program_state.h"
#include "sim/game_tally.h"
#include "support/user_input.h"

CBaseTemplateApp theApp;

namespace {

TEST_F(EntryPointTest, TheCompanionFindsTheGameAsItAppearsAndCloses) {
    // A zoomed page hides the game until the companion has reset the zoom.
    sim::BrowserOptions zoomed;
    zoomed.zoom = 1.25;
    Person person(
        zoomed,
        [](Person&, CSkinDialog& dialog) {
            return dialog.Text(kActivitySlot) == "Monitoring game...";
        },
        20'000);
    person.Run();

    EXPECT_EQ(person.result(), 0);
    EXPECT_TRUE(person.closed);
    EXPECT_EQ(person.activity,
              (std::vector<std::string>{"Game Not Found", "searching for game area",
                                        "Searching for game area", "Monitoring game..."}));
    // The start-up refresh ran beside the program: a first run only writes the version.
    EXPECT_TRUE(std::filesystem::exists(dir_.File("version.current.dat")));
}

win::POINT CentreOf(const CSkinDialog& dialog, int id) {
    win::RECT rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The person presses AutoPlay and watches a whole game played; the tallies in the dialog's
// status line are what the game drew on its first end screen.
TEST_F(EntryPointTest, AutoPlayPlaysAWholeGameFromTheDialogsButton) {
    sim::GameWatch watch;
    bool pressed = false;
    std::vector<std::string> shown;
    Person person(
        {},
        [&](Person& p, CSkinDialog& dialog) {
            const sim::Game& game = p.Browser().GetGame();
            watch.Watch(game);
            if (!pressed) {
                if (dialog.Text(kActivitySlot) != "Monitoring game..." ||
                    !dialog.GetDlgItem(kAutoPlayButton)->IsWindowEnabled()) {
                    return false;
                }
                user::Click(CentreOf(dialog, kAutoPlayButton));
                pressed = true;
                return false;
            }
            // A few seconds into the second game.
            if (game.Round() != 1 || game.SceneIndex() != 2) return false;
            shown = {dialog.Text(kGamesSlot), dialog.Text(kHiScoreSlot), dialog.Text(kTokensSlot)};
            return true;
        },
        120'000);
    person.Run();

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(g_autoPlay);
    const sim::GameTally& tally = watch.Tally();
    EXPECT_EQ(tally.games, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Games: " + std::to_string(tally.games),
                                               "HiScore: " + std::to_string(tally.hiScore),
                                               "Tokens: " + std::to_string(tally.tokens)}));
}

}  // namespace
