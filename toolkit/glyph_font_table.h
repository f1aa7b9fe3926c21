// The digit templates the reader compares glyphs with, as run lists grouped into font sets.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kGlyphFontTableSize = 5405;

// Font set: id, acceptance threshold in percent, 0, templates, end mark 2000. A template is rows
// of run lengths (background first, each row closed by 0) followed by its negative character code.
extern const std::int32_t g_glyphFontTable[kGlyphFontTableSize];

inline constexpr int kFontSetEndMark = 2000;
