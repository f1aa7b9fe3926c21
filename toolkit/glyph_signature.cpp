#include "toolkit/glyph_signature.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/glyph_font_table.h"

namespace {

// Reads a run list row by row; tells whether the current run is ink.
class RunWalker {
  public:
    explicit RunWalker(std::span<const int> list) : list_(list) {}

    bool HasRow() const { return pos_ < list_.size() && list_[pos_] > 0; }

    // The next run of the current row, or 0 at its end (the closing 0 is consumed).
    int NextRun() {
        if (pos_ >= list_.size() || list_[pos_] < 0) {
            ink_ = true;
            return 0;
        }
        const int length = list_[pos_++];
        ink_ = length == 0 || !ink_;
        return length;
    }

    bool InInk() const { return ink_; }

    // Consumes the rest of the current row and returns its ink.
    int RestOfRowInk() {
        int ink = 0;
        for (int run = NextRun(); run > 0; run = NextRun()) {
            if (InInk()) ink += run;
        }
        return ink;
    }

  private:
    std::span<const int> list_;
    std::size_t pos_ = 0;
    bool ink_ = true;  // toggled before each run, so every row starts with background
};

}  // namespace

InkOverlap CompareRunLists(std::span<const int> glyph, std::span<const int> pattern) {
    InkOverlap overlap;
    RunWalker g(glyph);
    RunWalker t(pattern);
    while (g.HasRow() && t.HasRow()) {
        int gLeft = g.NextRun();
        int tLeft = t.NextRun();
        if (g.InInk()) overlap.glyph += gLeft;
        if (t.InInk()) overlap.pattern += tLeft;
        while (gLeft > 0 && tLeft > 0) {
            const int step = std::min(gLeft, tLeft);
            if (g.InInk() && t.InInk()) overlap.common += step;
            gLeft -= step;
            tLeft -= step;
            if (gLeft == 0) {
                gLeft = g.NextRun();
                if (g.InInk()) overlap.glyph += gLeft;
            }
            if (tLeft == 0) {
                tLeft = t.NextRun();
                if (t.InInk()) overlap.pattern += tLeft;
            }
        }
        // The longer row's remainder has no partner: it only counts as its own ink.
        if (gLeft > 0) overlap.glyph += g.RestOfRowInk();
        if (tLeft > 0) overlap.pattern += t.RestOfRowInk();
    }
    while (g.HasRow())
        overlap.glyph += g.RestOfRowInk();
    while (t.HasRow())
        overlap.pattern += t.RestOfRowInk();
    return overlap;
}

int ScoreOverlap(const InkOverlap& overlap) {
    const int larger = std::max(overlap.glyph, overlap.pattern);
    if (larger == 0) return 0;
    // Division before scaling: 57 of 100 gives 56, as the templates were tuned with.
    return static_cast<int>(static_cast<double>(overlap.common) / larger * 100.0);
}

std::optional<FontSet> FindFontSet(std::span<const int> table, int setId) {
    std::size_t pos = 0;
    while (pos + 3 <= table.size()) {
        const std::size_t first = pos + 3;
        const auto end = std::find(table.begin() + first, table.end(), kFontSetEndMark);
        const std::size_t endPos = static_cast<std::size_t>(end - table.begin());
        if (table[pos] == setId)
            return FontSet{table[pos + 1], table.subspan(first, endPos - first)};
        pos = endPos + 1;
    }
    return std::nullopt;
}

char CharacterFromCode(int code) {
    if (code <= -1 && code >= -9) return static_cast<char>('0' - code);
    if (code == -9999) return '0';
    return static_cast<char>(-static_cast<std::int64_t>(code) % 256);
}

char RecogniseSignature(std::span<const int> glyph, std::span<const int> table, int setId,
                        bool learning) {
    const std::optional<FontSet> set = FindFontSet(table, setId);
    if (!set) return '.';
    const int threshold = learning ? 100 : set->threshold;
    int best = 0;
    char result = '.';
    ForEachTemplate(set->templates, [&](std::span<const int> runs, int code) {
        const int score = ScoreOverlap(CompareRunLists(glyph, runs));
        if (score >= threshold && score > best) {
            best = score;
            result = CharacterFromCode(code);
        }
    });
    return result;
}

std::string SignatureText(const GlyphSignature& signature) {
    std::string text = ",";
    const std::size_t end =
        std::find_if(signature.begin(), signature.end(), [](int v) { return v < 0; }) -
        signature.begin();
    for (std::size_t i = 0; i < end; ++i) {
        text += std::to_string(signature[i]);
        text += i + 1 == end ? ",-1" : ",";
    }
    return text;
}
