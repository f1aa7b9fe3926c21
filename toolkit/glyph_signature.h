// Run-length signatures of two-colour glyphs and their comparison with the font templates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Per row, top to bottom: the lengths of the runs of equal class, background first, then 0;
// -1 after the last row. Glyphs cut by the reader have a blank column at each side, so every
// row also ends with a background run.
using GlyphSignature = std::vector<int>;

template <class IsInk>
GlyphSignature EncodeGlyph(int width, int height, IsInk isInk) {
    GlyphSignature signature;
    for (int y = 0; y < height; ++y) {
        bool ink = false;
        int run = 0;
        for (int x = 0; x < width; ++x) {
            if (isInk(x, y) != ink) {
                signature.push_back(run);
                ink = !ink;
                run = 0;
            }
            ++run;
        }
        signature.push_back(run);
        signature.push_back(0);
    }
    signature.push_back(-1);
    return signature;
}

struct InkOverlap {
    int common = 0;
    int glyph = 0;
    int pattern = 0;
};

// Lays two run lists on each other at their top-left corners without expanding them to pixels.
// Each list ends at its first negative entry or at the end of the span.
InkOverlap CompareRunLists(std::span<const int> glyph, std::span<const int> pattern);

// Percentage of common ink in the larger ink count, truncated; 0 when neither has ink.
int ScoreOverlap(const InkOverlap& overlap);

struct FontSet {
    int threshold = 0;
    std::span<const int> templates;  // from the first template up to the end mark
};

// Walks the table set by set; an id that no set carries gives nothing.
std::optional<FontSet> FindFontSet(std::span<const int> table, int setId);

// Calls visit(runs, code) for every template of a set in table order; runs end before the code.
template <class Visit>
void ForEachTemplate(std::span<const int> templates, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i] < 0) {
            visit(templates.subspan(start, i - start), templates[i]);
            start = i + 1;
        }
    }
}

// -1 to -9 stand for '1' to '9', -9999 for '0', any other -c for the character c modulo 256.
char CharacterFromCode(int code);

// The character of the best template of the set scoring at least the set's threshold (100 in
// learning mode); an earlier template keeps a tie. '.' when none is accepted.
char RecogniseSignature(std::span<const int> glyph, std::span<const int> table, int setId,
                        bool learning);

// The signature as the learning mode logs it, ready to paste into the table: ",1,7,1,0,...,0,-1".
std::string SignatureText(const GlyphSignature& signature);
