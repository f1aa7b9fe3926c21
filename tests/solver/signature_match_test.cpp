// Matching the signature of a text line read from the screen with the key of a record.
#include <gtest/gtest.h>

#include <climits>

#include "solver/engine.h"

namespace {

struct MatchCase {
    const char* a;
    const char* b;
    int tolerance;
    bool match;
};

TEST(SignaturesMatch, ComparesSixFieldsEachWithinTheTolerance) {
    const MatchCase cases[] = {
        {"12,0,3,40,7,1", "13,1,2,40,8,0", 1, true},
        {"12,0,3,40,7,1", "14,0,3,40,7,1", 1, false},
        {"12,0,3,40,7,1", "12,0,3,40,7,2", 0, false},
        {"12,0,3,40,7,1", "12,0,3,40,7,1", 0, true},
        {"12,0,3,40,7,1", "12,0,3,40,7,1", -1, false},
        {"1,2,3,4,5,6", "1,2,3,4,5,8", 1, false},  // the last field counts
        // A short signature repeats its last field.
        {"5", "5,5,5,5,5,5", 0, true},
        {"5", "5,9,9,9,9,9", 1, false},
        {"1,2,3,4,5,", "1,2,3,4,5,5", 0, true},
        {"1,2,3,4,5,", "1,2,3,4,5,6", 0, false},
        // Fields after the sixth are ignored.
        {"1,2,3,4,5,6,99", "1,2,3,4,5,6", 0, true},
        // Non-numeric keys read as six zeros.
        {"mgnfyglss", "mgnfyglss", 0, true},
        {"mgnfyglss", "spotdiff", 0, true},
        {"mgnfyglss", "0,1,0,1,0,0", 1, true},
        {"mgnfyglss", "0,2,0,0,0,0", 1, false},
        {"", "0,0,0,0,0,0", 0, true},
        // Blanks after a comma are skipped; anything else after the digits ends the field.
        {"1, 2, 3, 4, 5, 6", "1,2,3,4,5,6", 0, true},
        {"1x,2,3,4,5,6", "1,2,3,4,5,6", 0, true},
        // Downloaded fields of any size compare without overflow.
        {"99999999999,0,0,0,0,0", "-99999999999,0,0,0,0,0", INT_MAX, false},
        {"2147483647,0,0,0,0,0", "-2147483648,0,0,0,0,0", INT_MAX, false},
        {"2147483647,0,0,0,0,0", "0,0,0,0,0,0", INT_MAX, true},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(Engine::SignaturesMatch(c.a, c.b, c.tolerance), c.match)
            << c.a << " / " << c.b << " within " << c.tolerance;
        EXPECT_EQ(Engine::SignaturesMatch(c.b, c.a, c.tolerance), c.match)
            << c.b << " / " << c.a << " within " << c.tolerance;
    }
}

}  // namespace
