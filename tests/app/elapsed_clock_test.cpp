// The elapsed auto-play time: counted on the tick count, shown as hours, minutes and seconds.
#include "app/elapsed_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ElapsedClock, FormatsWholeSecondsAndStartsAgainAfterADay) {
    const struct {
        std::uint64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},          {999, "00:00:00"},
        {1000, "00:00:01"},       {61'000, "00:01:01"},
        {3'599'999, "00:59:59"},  {3'600'000, "01:00:00"},
        {86'399'000, "23:59:59"}, {86'400'000, "00:00:00"},
        {90'061'000, "01:01:01"}, {5'000'000'000, "20:53:20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(FormatElapsed(c.ms), c.text);
    }
}

TEST(ElapsedClock, CountsAcrossTheWrapOfTheTickCount) {
    ElapsedClock clock;
    win::DWORD now = 0xFFFFF000u;
    clock.Start(now);
    std::uint64_t elapsed = 0;
    // 60 days, read once a day: far beyond one wrap of the 32-bit count.
    for (int day = 0; day < 60; ++day) {
        now += 86'400'000u;
        elapsed = clock.Elapsed(now);
    }
    EXPECT_EQ(elapsed, 60ull * 86'400'000u);
    clock.Start(now + 5);
    EXPECT_EQ(clock.Elapsed(now + 1005), 1000u);
}

}  // namespace
