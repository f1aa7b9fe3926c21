// Run-length signatures and their scoring, worked on run lists without pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"

namespace {

// One row of `width` pixels whose first `ink` pixels after a blank one are ink.
std::vector<int> Row(int ink, int width) {
    return {1, ink, width - 1 - ink, 0};
}

std::vector<int> Glyph(std::vector<std::vector<int>> rows) {
    std::vector<int> list;
    for (const auto& row : rows)
        list.insert(list.end(), row.begin(), row.end());
    list.push_back(-1);
    return list;
}

// A one-set table of the given templates; codes follow each template.
std::vector<int> Table(int threshold, std::vector<std::vector<int>> templates) {
    std::vector<int> table = {3000, threshold, 0};
    for (const auto& t : templates)
        table.insert(table.end(), t.begin(), t.end());
    table.push_back(kFontSetEndMark);
    return table;
}

std::vector<int> WithCode(std::vector<int> glyph, int code) {
    glyph.back() = code;
    return glyph;
}

TEST(GlyphSignature, EncodesRowsOfRunsBackgroundFirst) {
    const std::vector<std::string> seven = {
        ".#######.", ".#######.", ".......#.", "......#..", ".....##..", ".....#...", ".....#...",
        "....#....", "....#....", "....#....", "...#.....", "...#.....", "...#....."};
    const GlyphSignature signature =
        EncodeGlyph(9, 13, [&](int x, int y) { return seven[y][x] == '#'; });
    std::vector<int> expected(g_glyphFontTable + 3, g_glyphFontTable + 3 + 53);
    expected.back() = -1;
    EXPECT_EQ(signature, expected);
    EXPECT_EQ(SignatureText(EncodeGlyph(4, 2, [](int x, int y) { return x == 1 + y; })),
              ",1,1,2,0,2,1,1,0,-1");
}

// 57 of 100 truncates to 56: the ratio is taken first and then scaled.
TEST(GlyphSignature, ScoreIsCommonInkOverTheLargerInkTruncated) {
    struct Case {
        int common;
        int score;
    };
    for (const Case c : {Case{57, 56}, Case{75, 75}, Case{74, 74}, Case{100, 100}, Case{0, 0}}) {
        const auto glyph = Glyph({Row(100, 102)});
        const auto pattern = Glyph({Row(c.common, 102)});
        const InkOverlap overlap = CompareRunLists(glyph, pattern);
        EXPECT_EQ(overlap.common, c.common);
        EXPECT_EQ(overlap.glyph, 100);
        EXPECT_EQ(overlap.pattern, c.common);
        EXPECT_EQ(ScoreOverlap(overlap), c.score) << c.common;
    }
    EXPECT_EQ(ScoreOverlap({0, 0, 0}), 0) << "no ink on either side";
}

// Learning mode asks for a perfect match.
TEST(GlyphSignature, ThresholdAcceptsSeventyFiveAndRefusesSeventyFour) {
    struct Case {
        int templateInk;
        bool learning;
        char read;
    } cases[] = {{75, false, '5'}, {74, false, '.'}, {99, true, '.'}, {100, true, '5'}};
    const auto glyph = Glyph({Row(100, 102)});
    for (const Case& c : cases) {
        const auto table = Table(75, {WithCode(Glyph({Row(c.templateInk, 102)}), -5)});
        EXPECT_EQ(RecogniseSignature(glyph, table, 3000, c.learning), c.read)
            << c.templateInk << (c.learning ? " learning" : "");
    }
}

TEST(GlyphSignature, BestScoreWinsAndTiesKeepTheEarlierTemplate) {
    const auto glyph = Glyph({Row(100, 102)});
    const auto eighty = Glyph({Row(80, 102)});
    const auto ninety = Glyph({Row(90, 102)});
    EXPECT_EQ(RecogniseSignature(glyph, Table(75, {WithCode(eighty, -2), WithCode(ninety, -3)}),
                                 3000, false),
              '3');
    EXPECT_EQ(RecogniseSignature(glyph, Table(75, {WithCode(ninety, -4), WithCode(ninety, -6)}),
                                 3000, false),
              '4');
}

// Rows are laid on each other from the top-left; what one side has beyond the other counts only
// as that side's ink.
TEST(GlyphSignature, ExtraRowsAndLongerRowsCountOnlyForTheirOwnSide) {
    // A glyph 13 rows high against a template of 9 rows: its last 4 rows are its own ink.
    std::vector<std::vector<int>> tall(13, Row(3, 6));
    std::vector<std::vector<int>> shortRows(9, Row(3, 6));
    InkOverlap o = CompareRunLists(Glyph(tall), Glyph(shortRows));
    EXPECT_EQ(o.common, 27);
    EXPECT_EQ(o.glyph, 39);
    EXPECT_EQ(o.pattern, 27);
    EXPECT_EQ(ScoreOverlap(o), 69);

    // A row 10 wide with ink at its end against one 5 wide.
    o = CompareRunLists(Glyph({{1, 2, 4, 2, 1, 0}}), Glyph({{1, 3, 1, 0}}));
    EXPECT_EQ(o.common, 2);
    EXPECT_EQ(o.glyph, 4);
    EXPECT_EQ(o.pattern, 3);

    // Background rows count nothing; ink is matched pixel for pixel, not by run.
    o = CompareRunLists(Glyph({{6, 0}, {2, 2, 2, 0}}), Glyph({{1, 2, 3, 0}, {1, 2, 3, 0}}));
    EXPECT_EQ(o.common, 1);
    EXPECT_EQ(o.glyph, 2);
    EXPECT_EQ(o.pattern, 4);
}

TEST(GlyphSignature, CharacterCodes) {
    EXPECT_EQ(CharacterFromCode(-1), '1');
    EXPECT_EQ(CharacterFromCode(-9), '9');
    EXPECT_EQ(CharacterFromCode(-9999), '0');
    EXPECT_EQ(CharacterFromCode(-65), 'A');
    EXPECT_EQ(CharacterFromCode(-(256 + 65)), 'A');
    EXPECT_EQ(CharacterFromCode(-46), '.');
}

TEST(GlyphSignature, MalformedListsStayWithinTheirSpans) {
    const std::vector<int> unterminated = {1, 3, 1, 0, 1, 3};
    const InkOverlap o = CompareRunLists(unterminated, Glyph({Row(3, 5), Row(3, 5)}));
    EXPECT_EQ(o.common, 6);
    // A table cut short inside a set.
    const std::vector<int> table = {3000, 75, 0, 1, 3, 1, 0};
    EXPECT_EQ(RecogniseSignature(Glyph({Row(3, 5)}), table, 3000, false), '.');
    EXPECT_FALSE(FindFontSet(std::vector<int>{3000, 75}, 3000));
}

}  // namespace
