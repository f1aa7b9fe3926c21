// Taking records and keys apart: the numbers, the texts around the separators and the answer
// points, read as the C library's atoi reads them but never past the limits of int.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "solver/engine.h"
#include "solver/leading_integer.h"
#include "support/geometry_print.h"

namespace {

// A text and the int that LeadingInteger must return for it.
struct IntegerCase {
    const char* text;
    int value;
};

TEST(LeadingInteger, ReadsAsAtoiAndSaturates) {
    // Like atoi, this skips leading blanks, takes one optional sign and reads digits up to the
    // first non-digit, giving 0 when no digit follows. Values beyond int stop at INT_MAX or
    // INT_MIN instead, and leading zeros don't count toward that limit, so 26 characters ending in
    // 12 still read as 12.
    const IntegerCase cases[] = {
        {"42", 42},
        {"  \t-17,3", -17},
        {"+8x", 8},
        {"", 0},
        {"mgnfyglss", 0},
        {"-", 0},
        {"--5", 0},
        {" 5 6", 5},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {"00000000000000000000000012", 12},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(LeadingInteger(c.text), c.value) << '"' << c.text << '"';
}

// The pieces of one text that the three Engine splitters must return.
struct SplitCase {
    const char* text;
    const char* beforeColon;
    const char* afterColon;
    const char* afterComma;
};

TEST(RecordText, SplitsAtTheFirstSeparator) {
    // TextBeforeColon gives the text before the first colon, or empty when there is none.
    // TextAfterColon and TextAfterComma give what follows the first separator, but return the
    // whole text when there is no separator or nothing follows it, so "pic:" stays "pic:" and "5,"
    // stays "5,".
    const SplitCase cases[] = {
        {"pic:3,0,0", "pic", "3,0,0", "0,0"},
        {"pic:a:b", "pic", "a:b", "pic:a:b"},
        {":spotdiff", "", "spotdiff", ":spotdiff"},
        {"pic:", "pic", "pic:", "pic:"},
        {"no separators", "", "no separators", "no separators"},
        {"1,2,3,4,5,", "", "1,2,3,4,5,", "2,3,4,5,"},
        {"5,", "", "5,", "5,"},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Engine::TextBeforeColon(c.text), c.beforeColon) << c.text;
        EXPECT_EQ(Engine::TextAfterColon(c.text), c.afterColon) << c.text;
        EXPECT_EQ(Engine::TextAfterComma(c.text), c.afterComma) << c.text;
    }
}

struct PointCase {
    std::string answer;
    Point point;
};

TEST(ParsePoint, ReadsTheAnswerLine) {
    // Only a '(' as the very first character starts a point. Anything else, including an empty
    // answer, yields (-1,-1), the same value that "(-1,-1)" spells out. Per the rows, a missing y
    // copies x and a third field joins y's digits, so (1,2,3) reads as (1,23). Out-of-range values
    // stop at the int limits.
    const PointCase cases[] = {
        {"(10,20)", {10, 20}},  {"(-3,-160)", {-3, -160}},
        {"(5)", {5, 5}},        {"(1,2,3)", {1, 23}},
        {"(-1,-1)", {-1, -1}},  {"( 7, 8)", {7, 8}},
        {"((4),(5))", {4, 5}},  {"(x,y)", {0, 0}},
        {"()", {0, 0}},         {"(", {0, 0}},
        {" (10,20)", {-1, -1}}, {"10,20", {-1, -1}},
        {"", {-1, -1}},         {"(99999999999,-99999999999)", {INT_MAX, INT_MIN}},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(Engine::ParsePoint(c.answer), c.point) << c.answer;
}

}  // namespace
