/*
 * Checks RandomBelow against the win::srand and win::rand generator. With the wall clock fixed,
 * one call of a pair returns the seeded first draw r and the other returns n-1-r, and the pair
 * repeats. Limits of n outside 1 to 30000 raise an owner-less message box on every call, while the
 * value still stays in range. The generator's state belongs to each thread.
 */
#include "toolkit/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

#include "desktop/desktop.h"

namespace {

constexpr std::time_t kNoon = 1765540800;

// Seeds with the clock's seconds and takes the first draw modulo n, which is the r that
// RandomBelow is compared against.
int FirstDrawAt(std::time_t seconds, int n) {
    win::srand(static_cast<unsigned>(seconds));
    return win::rand() % n;
}

TEST(RandomBelowTest, ReseedsFromTheWallClockAndMirrorsEverySecondCall) {
    desktop::Reset();
    for (const std::time_t now : {kNoon, kNoon + 1, kNoon + 3600}) {
        desktop::SetWallClock(now);
        const int n = 1000;
        const int r = FirstDrawAt(now, n);
        const int first = RandomBelow(n);
        const int second = RandomBelow(n);
        // Which of the two is mirrored depends on how many calls came before.
        EXPECT_TRUE((first == r && second == n - 1 - r) || (first == n - 1 - r && second == r))
            << now << ": " << first << ", " << second << ", draw " << r;
        // The clock has not moved, so the next two calls give the same pair again instead of
        // continuing one sequence.
        EXPECT_EQ(RandomBelow(n), first);
        EXPECT_EQ(RandomBelow(n), second);
    }
    EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST(RandomBelowTest, RangeLimitsAndTheirMessageBox) {
    struct Case {
        int n;
        bool complains;
    };
    // 30000 is the largest accepted n. For 0 and -4 the value must be exactly 0, since max(n-1, 0)
    // is 0. Each complaining case expects two boxes, one for each call.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{30000, false}, Case{30001, true},
                         Case{0, true}, Case{-4, true}}) {
        desktop::Reset();
        for (int call = 0; call < 2; ++call) {
            const int value = RandomBelow(c.n);
            EXPECT_GE(value, 0) << c.n;
            EXPECT_LE(value, std::max(c.n - 1, 0)) << c.n;
        }
        const auto boxes = desktop::MessageBoxes();
        ASSERT_EQ(boxes.size(), c.complains ? 2u : 0u) << c.n;
        for (const auto& box : boxes) {
            EXPECT_EQ(box.owner, nullptr);
            EXPECT_EQ(box.text, "invalid random input");
            EXPECT_EQ(box.caption, "bad random");
            EXPECT_EQ(box.type, win::MB_OK);
        }
    }
}

TEST(RandomBelowTest, AnotherThreadDoesNotDisturbThisThreadsSequence) {
    desktop::Reset();
    constexpr unsigned kSeed = 99;
    win::srand(kSeed);
    const std::vector<int> expected = {win::rand(), win::rand(), win::rand()};

    win::srand(kSeed);
    const int first = win::rand();
    std::vector<int> workerDraws;
    // The worker reseeds, draws, and calls RandomBelow on its own thread. This thread's second and
    // third draws must still follow its own first, and the worker must see the same seeded
    // sequence.
    std::thread worker([&workerDraws] {
        win::srand(kSeed);
        workerDraws = {win::rand(), win::rand(), win::rand()};
        RandomBelow(100);
        win::rand();
    });
    worker.join();
    const int second = win::rand();
    const int third = win::rand();

    EXPECT_EQ((std::vector<int>{first, second, third}), expected);
    EXPECT_EQ(workerDraws, expected);
}

}  // namespace
