#include "toolkit/glyph_decoder.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"

GlyphFigure DecodeTemplate(std::span<const int> runs, int code) {
    GlyphFigure figure;
    figure.character = CharacterFromCode(code);
    std::string row;
    bool ink = false;
    for (const int run : runs) {
        if (run <= 0) {
            figure.rows.push_back(row);
            figure.width = std::max(figure.width, static_cast<int>(row.size()));
            row.clear();
            ink = false;
            continue;
        }
        row.append(static_cast<std::size_t>(run), ink ? '#' : '.');
        ink = !ink;
    }
    for (std::string& r : figure.rows)
        r.resize(static_cast<std::size_t>(figure.width), '.');
    figure.height = static_cast<int>(figure.rows.size());
    return figure;
}

std::vector<GlyphFigure> DecodeFontSet(int setId) {
    std::vector<GlyphFigure> figures;
    const std::optional<FontSet> set = FindFontSet(g_glyphFontTable, setId);
    if (!set) return figures;
    ForEachTemplate(set->templates, [&](std::span<const int> runs, int code) {
        figures.push_back(DecodeTemplate(runs, code));
    });
    return figures;
}

std::vector<int> FontSizes(int setId) {
    const std::vector<GlyphFigure> figures = DecodeFontSet(setId);
    std::vector<int> heights;
    for (const GlyphFigure& figure : figures)
        heights.push_back(figure.height);
    std::sort(heights.begin(), heights.end(), std::greater<>());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::erase_if(heights, [&](int height) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (!FindFigure(figures, digit, height)) return true;
        }
        return false;
    });
    return heights;
}

const GlyphFigure* FindFigure(const std::vector<GlyphFigure>& figures, char character, int height) {
    const auto found = std::find_if(figures.begin(), figures.end(), [&](const GlyphFigure& f) {
        return f.character == character && f.height == height;
    });
    return found == figures.end() ? nullptr : &*found;
}

std::vector<std::string> GlyphTextRows(int setId, int height, std::string_view text) {
    const std::vector<GlyphFigure> figures = DecodeFontSet(setId);
    std::vector<std::string> rows(static_cast<std::size_t>(std::max(height, 0)));
    for (const char c : text) {
        const GlyphFigure* figure = FindFigure(figures, c, height);
        if (!figure) return {};
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] += figure->rows[y];
    }
    return rows;
}
