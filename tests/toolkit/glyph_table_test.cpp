// The built-in digit table: its fixed layout, well-formed templates the reader could have cut,
// and figures that no other digit takes for its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "toolkit/glyph_decoder.h"
#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"

namespace {

// Runs are a view into g_glyphFontTable, and code is the negative number that follows them.
struct Template {
    std::span<const int> runs;
    int code;
};

// An unknown set gives an empty list.
std::vector<Template> TemplatesOf(int setId) {
    std::vector<Template> templates;
    const std::optional<FontSet> set = FindFontSet(g_glyphFontTable, setId);
    if (set) {
        ForEachTemplate(set->templates, [&](std::span<const int> runs, int code) {
            templates.push_back({runs, code});
        });
    }
    return templates;
}

int Score(std::span<const int> glyph, std::span<const int> pattern) {
    return ScoreOverlap(CompareRunLists(glyph, pattern));
}

// The table is three sets, each a header of id, threshold 75 and 0, followed by templates and an
// end mark. Set 2001 spans entries 0 to 2472, set 2004 spans 2473 to 5400, and set 2003 has no
// templates.
TEST(GlyphTable, SetsSitAtTheirFixedEntries) {
    const std::span<const int> t(g_glyphFontTable);
    ASSERT_EQ(t.size(), 5405u);
    EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 3)), (std::vector<int>{2001, 75, 0}));
    EXPECT_EQ(t[2472], kFontSetEndMark);
    EXPECT_EQ((std::vector<int>(t.begin() + 2473, t.begin() + 2476)),
              (std::vector<int>{2004, 75, 0}));
    EXPECT_EQ(t[5400], kFontSetEndMark);
    EXPECT_EQ((std::vector<int>(t.begin() + 5401, t.end())),
              (std::vector<int>{2003, 75, 0, kFontSetEndMark}));
    // No end mark inside a set: the reader ends a set at the first one.
    EXPECT_EQ(FindFontSet(t, 2001)->templates.size(), 2472u - 3);
    EXPECT_EQ(FindFontSet(t, 2004)->templates.size(), 5400u - 2476);
    EXPECT_TRUE(FindFontSet(t, 2003)->templates.empty());
}

// Decodes each set and counts the templates per digit, the heights, and the narrowest and widest
// template, including the blank side columns. Set 2001 holds 47 templates and set 2004 holds 46.
TEST(GlyphTable, SetsHoldTheirTemplatesHeightsAndWidths) {
    struct Expected {
        int setId;
        std::map<char, int> counts;
        std::set<int> heights;
        int minWidth;
        int maxWidth;
    };
    const Expected sets[] = {
        {2001,
         {{'0', 4},
          {'1', 7},
          {'2', 4},
          {'3', 4},
          {'4', 5},
          {'5', 5},
          {'6', 5},
          {'7', 4},
          {'8', 4},
          {'9', 5}},
         {9, 10, 12, 13},
         6,
         10},
        {2004,
         {{'0', 5},
          {'1', 2},
          {'2', 5},
          {'3', 4},
          {'4', 5},
          {'5', 7},
          {'6', 4},
          {'7', 5},
          {'8', 5},
          {'9', 4}},
         {10, 13},
         6,
         11},
    };
    for (const Expected& e : sets) {
        SCOPED_TRACE(e.setId);
        std::map<char, int> counts;
        std::set<int> heights;
        int minWidth = 1000;
        int maxWidth = 0;
        for (const GlyphFigure& f : DecodeFontSet(e.setId)) {
            ++counts[f.character];
            heights.insert(f.height);
            minWidth = std::min(minWidth, f.width);
            maxWidth = std::max(maxWidth, f.width);
        }
        EXPECT_EQ(counts, e.counts);
        EXPECT_EQ(heights, e.heights);
        EXPECT_EQ(minWidth, e.minWidth);
        EXPECT_EQ(maxWidth, e.maxWidth);
    }
}

TEST(GlyphTable, BeginsWithTheSevenAndTheOne) {
    // The seven is 13 rows of 9 pixels closed by its code -7, 53 entries in all.
    const std::vector<int> seven = {1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                                    2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                                    4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7};
    // The one is 12 rows of 6 pixels; its last 8 rows are alike, with one ink pixel in column 4.
    std::vector<int> one = {4, 1, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0, 1, 1, 2, 1, 1, 0};
    for (int i = 0; i < 8; ++i)
        one.insert(one.end(), {4, 1, 1, 0});
    one.push_back(-1);
    const std::span<const int> t(g_glyphFontTable);
    EXPECT_EQ(std::vector<int>(t.begin() + 3, t.begin() + 3 + seven.size()), seven);
    const auto oneStart = t.begin() + 3 + seven.size();
    EXPECT_EQ(std::vector<int>(oneStart, oneStart + one.size()), one);
}

// Every template is a glyph as the reader cuts it: blank side columns, ink in every column
// between them (else the reader would split it), ink in its first and last row.
TEST(GlyphTable, TemplatesAreTrimmedGlyphs) {
    for (const int setId : {2001, 2004}) {
        for (const Template& t : TemplatesOf(setId)) {
            const GlyphFigure f = DecodeTemplate(t.runs, t.code);
            SCOPED_TRACE(testing::Message()
                         << setId << " '" << f.character << "' " << f.width << " x " << f.height);
            // Digit codes run from -1 to -9, and '0' uses -9999.
            EXPECT_TRUE((t.code >= -9 && t.code <= -1) || t.code == -9999);
            // Rows: odd numbers of positive runs, background first and last, equal totals.
            std::size_t rowStart = 0;
            // A 0 ends a row; any other run must be positive.
            for (std::size_t i = 0; i < t.runs.size(); ++i) {
                if (t.runs[i] != 0) {
                    EXPECT_GT(t.runs[i], 0);
                    continue;
                }
                const auto row = t.runs.subspan(rowStart, i - rowStart);
                // An odd run count with the background first means the row both starts and ends
                // with background.
                EXPECT_EQ(row.size() % 2, 1u);
                int total = 0;
                for (const int run : row)
                    total += run;
                EXPECT_EQ(total, f.width);
                rowStart = i + 1;
            }
            // The runs must end exactly on a row's closing 0.
            EXPECT_EQ(rowStart, t.runs.size()) << "last row not closed";
            for (int x = 0; x < f.width; ++x) {
                bool ink = false;
                for (const std::string& row : f.rows)
                    ink = ink || row[x] == '#';
                // Ink must appear in every column except the first and the last.
                EXPECT_EQ(ink, x != 0 && x != f.width - 1) << "column " << x;
            }
            EXPECT_NE(f.rows.front().find('#'), std::string::npos);
            EXPECT_NE(f.rows.back().find('#'), std::string::npos);
        }
    }
}

// Each template read as a glyph is its own digit, and no template of another digit comes near
// the acceptance threshold, whatever its place in the table.
TEST(GlyphTable, NoDigitPassesForAnother) {
    for (const int setId : {2001, 2004}) {
        const std::vector<Template> templates = TemplatesOf(setId);
        for (const Template& glyph : templates) {
            const char own = CharacterFromCode(glyph.code);
            std::vector<int> signature(glyph.runs.begin(), glyph.runs.end());
            signature.push_back(-1);
            // Learning mode needs a score of 100, so each template must match itself exactly.
            EXPECT_EQ(RecogniseSignature(signature, g_glyphFontTable, setId, false), own);
            EXPECT_EQ(RecogniseSignature(signature, g_glyphFontTable, setId, true), own);
            for (const Template& other : templates) {
                // Templates of the same digit may look alike, so only other digits are held under
                // the 75 threshold.
                if (CharacterFromCode(other.code) == own) continue;
                EXPECT_LT(Score(glyph.runs, other.runs), 75)
                    << setId << ": '" << own << "' as '" << CharacterFromCode(other.code) << "'";
            }
        }
    }
}

TEST(GlyphTable, SetWithoutTemplatesAndUnknownSetsGiveADot) {
    // The list keeps the seven's own code -7 at its end instead of -1, and is still read as '7'.
    const std::vector<int> seven(g_glyphFontTable + 3, g_glyphFontTable + 3 + 53);
    EXPECT_EQ(RecogniseSignature(seven, g_glyphFontTable, 2001, false), '7');
    EXPECT_EQ(RecogniseSignature(seven, g_glyphFontTable, 2003, false), '.');
    // Ids that are no set, even values that occur as run lengths or end marks.
    for (const int id : {1, 0, 2000, 2002, -7, 9999}) {
        EXPECT_EQ(RecogniseSignature(seven, g_glyphFontTable, id, false), '.') << id;
    }
}

TEST(GlyphTable, SizesHaveEveryDigit) {
    // Only the heights at which every digit has a template are listed. Set 2004 also has height
    // 10, yet only 13 appears.
    EXPECT_EQ(FontSizes(2001), (std::vector<int>{13, 12, 10, 9}));
    EXPECT_EQ(FontSizes(2004), (std::vector<int>{13}));
    EXPECT_TRUE(FontSizes(2003).empty());
    // Renders the text at the given height as text rows, one string per pixel row.
    const std::vector<std::string> rows = GlyphTextRows(2001, 12, "10");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].substr(0, 6), "....#.") << "the second template is size 12's one";
    EXPECT_TRUE(GlyphTextRows(2004, 10, "0123456789").empty()) << "10 rows is no full size of 2004";
    // A character with no template gives no rows at all.
    EXPECT_TRUE(GlyphTextRows(2001, 13, "1a").empty());
}

}  // namespace
