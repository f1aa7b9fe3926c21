// Turns the reader's templates back into pixel figures, so that tools and the simulated game draw
// numbers with exactly the figures the reader knows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct GlyphFigure {
    char character = '.';
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // top to bottom, '#' ink, '.' background, blank side columns
};

// One template (its run rows without the character code).
GlyphFigure DecodeTemplate(std::span<const int> runs, int code);

// Every template of a font set of g_glyphFontTable, in table order; empty for an unknown set.
std::vector<GlyphFigure> DecodeFontSet(int setId);

// The heights at which every digit has a figure, largest first: the sizes a number can be drawn
// in (13, 12, 10 and 9 rows for set 2001; 13 for set 2004). Other figures are alternates.
std::vector<int> FontSizes(int setId);

// The first figure of a character at a height, or nullptr.
const GlyphFigure* FindFigure(const std::vector<GlyphFigure>& figures, char character, int height);

// The text drawn with the figures of one size, side by side, each with its blank side columns;
// empty when a character has no figure of that size.
std::vector<std::string> GlyphTextRows(int setId, int height, std::string_view text);
