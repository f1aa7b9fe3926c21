// Glyphs of the system's fonts, rendered with FreeType and found through fontconfig.
// Supports: any face name (Windows faces with a free twin of the same metrics are drawn with the
// twin, Liberation Sans for Arial, Liberation Serif for Times New Roman, Liberation Mono for
// Courier New; the dialogs' "MS Sans Serif" with Liberation Sans Narrow in Arial's cell; faces
// without a twin with the generic sans-serif family), weight (bold from 600), italic, character
// or cell height, an average width.
// Not supported: escapement, underline and strike-out, character sets beyond Latin-1.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win/gdi.h"

namespace desktop::detail {

struct Glyph {
    int left = 0;  // from the pen position to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // width x height, 0 = none, 255 = full
};

// One face at one size. Handed-out pointers live as long as the process.
class SizedFont {
  public:
    int ascent = 0;
    int descent = 0;
    int averageWidth = 0;
    int maxWidth = 0;

    int Height() const { return ascent + descent; }
    // Latin-1 characters; one without a glyph in the face draws nothing and advances nothing.
    const Glyph& GlyphOf(unsigned char character) const;
    int TextWidth(const char* text, std::size_t count) const;

  private:
    friend const SizedFont* SizedFontIn(const win::LOGFONTA& font, const std::string& drawn,
                                        const std::string& metrics);
    void* face_ = nullptr;  // FT_Face, sized to this font before every use
    long xPixelsPer64 = 0;
    long yPixelsPer64 = 0;
    mutable std::map<unsigned char, Glyph> glyphs_;
};

// The font at the logical font's size with the glyphs of one family and the cell (ascent,
// descent, mean width) of another, each the generic family where it has no face at all; null
// when no font at all can be found on the system.
const SizedFont* SizedFontIn(const win::LOGFONTA& font, const std::string& drawn,
                             const std::string& metrics);
// The font that draws the logical font; null when no font at all can be found on the system.
const SizedFont* SizedFontFor(const win::LOGFONTA& font);
// The mean width of the letters and the cell height of the face as the platform has it, from
// which dialog units are made; none when no font can be found.
std::optional<win::SIZE> CharDimensions(const win::LOGFONTA& font);

}  // namespace desktop::detail
