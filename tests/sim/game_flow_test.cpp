/*
 * Drives sim::Game through scene lists and checks where clicks lead. A button moves to its flag's
 * entry in the scene's next map, or to scene 0 of a new round for kNextRound. Clicks on nothing
 * return false, and buttons without an entry leave the scene as it is. Finding objects,
 * differences and markers counts toward completion, and a new round draws new pictures.
 */
#include <gtest/gtest.h>

#include "sim/game.h"
#include "sim/random.h"

namespace {

using sim::Game;
using sim::Scene;

// A point of the hit area the reader may pick: never its right column or bottom row.
win::POINT PickIn(const sim::Box& box, sim::Random& random) {
    // Subtracting one from right and bottom keeps the point off the box's last column and row.
    return {random.Range(box.left, box.right - 1), random.Range(box.top, box.bottom - 1)};
}

TEST(GameFlow, EveryButtonOfTheRoundLeadsWhereTheSceneListSays) {
    const std::vector<Scene> round = Game::DefaultRound(5);
    sim::Random random(17);
    for (size_t i = 0; i < round.size(); ++i) {
        Game probe(round);
        probe.GoTo(static_cast<int>(i));
        for (const sim::ButtonView& b : probe.Buttons()) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                // A new game for each attempt, so each click starts from scene i and nothing found
                // or clicked before carries over.
                Game game(round, true);
                game.GoTo(static_cast<int>(i));
                ASSERT_TRUE(game.Click(PickIn(b.hit, random)));
                // `at` throws if a shown button has no entry in the scene's next map, which fails
                // the test.
                const int target = round[i].next.at(b.flag);
                if (target == sim::kNextRound) {
                    EXPECT_EQ(game.SceneIndex(), 0);
                    EXPECT_EQ(game.Round(), 1);
                } else {
                    EXPECT_EQ(game.SceneIndex(), target) << "scene " << i << " flag " << b.flag;
                }
            }
        }
    }
}

TEST(GameFlow, ScriptedListMovesOnlyWhereItSays) {
    std::vector<Scene> scenes(3);
    scenes[0].state = 13;
    scenes[0].next[0] = 2;
    scenes[1].state = 2;
    scenes[2].state = 6;
    scenes[2].next[15] = 1;
    scenes[2].next[sim::kMarkerClicked] = 0;
    Game game(scenes);
    EXPECT_FALSE(game.Click({0, 599}));  // nothing there
    ASSERT_TRUE(game.Click(game.Button(0)->centre));
    EXPECT_EQ(game.SceneIndex(), 2);
    EXPECT_EQ(game.State(), 6);
    ASSERT_TRUE(game.Click(game.Button(15)->centre));
    EXPECT_EQ(game.State(), 2);
    ASSERT_TRUE(game.Click(game.Button(10)->centre));  // no entry: the button does nothing
    EXPECT_EQ(game.SceneIndex(), 1);
    game.GoTo(sim::kNextRound);  // a scripted game has no next round
    EXPECT_EQ(game.SceneIndex(), 1);
}

// Objects (state 11) lead by flag 4 to differences (state 9), which lead by flag 3 to doors (state
// 10), whose marker leads back to scene 0.
TEST(GameFlow, ClickingObjectsDifferencesAndMarkersFindsThem) {
    Scene objects;
    objects.state = 11;
    objects.glassTemplate = 242;
    objects.next[4] = 1;
    Scene differences;
    differences.state = 9;
    differences.next[3] = 2;
    Scene doors;
    doors.state = 10;
    doors.next[sim::kMarkerClicked] = 0;
    Game game({objects, differences, doors});

    EXPECT_EQ(game.Objects().size(), 8u);  // six words and two glass spots
    EXPECT_FALSE(game.Button(4));
    for (size_t i = 0; i < game.Objects().size(); ++i) {
        const sim::Box box = game.Objects()[i].box;
        // One pixel right of and above each box still counts as a hit on it, and the found count
        // rises by one with each click.
        ASSERT_TRUE(game.Click({box.right + 1, box.top - 1})) << i;
        EXPECT_TRUE(game.Objects()[i].found);
        EXPECT_EQ(game.FoundCount(), static_cast<int>(i) + 1);
    }
    ASSERT_TRUE(game.Complete());
    ASSERT_TRUE(game.Click(game.Button(4)->centre));
    EXPECT_EQ(game.State(), 9);

    const sim::Difference& first = game.Differences()[0];
    // The top-left corner of a left-picture box and the bottom-right corner of a right-picture box
    // both count as hits on their difference.
    ASSERT_TRUE(game.Click({first.left.left, first.left.top}));
    const sim::Difference& second = game.Differences()[1];
    ASSERT_TRUE(game.Click({second.right.right, second.right.bottom}));
    EXPECT_EQ(game.FoundCount(), 2);
    EXPECT_FALSE(game.Click({first.left.left, first.left.top}));  // found already
    for (const sim::Difference& d : game.Differences())
        game.Click({d.left.left, d.left.top});
    ASSERT_TRUE(game.Click(game.Button(3)->centre));
    EXPECT_EQ(game.State(), 10);

    ASSERT_TRUE(game.Click(game.Markers()[1].clickPoint));
    EXPECT_EQ(game.State(), 11);
    EXPECT_EQ(game.FoundCount(), 0);  // the screen starts afresh
}

TEST(GameFlow, EndlessRoundsShowNewPictures) {
    Game game = Game::DefaultFlow(2);
    game.GoTo(3);
    const sim::Image firstPicture = game.Render();
    game.GoTo(sim::kNextRound);
    game.GoTo(3);
    EXPECT_EQ(game.Round(), 1);
    EXPECT_NE(game.Render().pixels, firstPicture.pixels);
    game.GoTo(13);
    EXPECT_EQ(game.Tokens(), 15 + 2);
}

}  // namespace
