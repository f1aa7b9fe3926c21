// Reads the short numbers the game draws in its own font: cuts a text line from the tick's
// snapshot, splits it into glyphs at blank columns and matches each against the font templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/geometry.h"
#include "win/win.h"

class DibImage;

class TextRecog {
  public:
    TextRecog() = default;
    virtual ~TextRecog() = default;

    void Setup(win::HWND window, int anchorX, int anchorY, int fontSet);

    // The characters of the glyphs in the inclusive window rectangle, '.' for a glyph no
    // template accepts. Ink is every pixel within the per-channel tolerance of the ink colour.
    // The next glyph is searched from its trailing blank column + step - 1 (a negative step
    // counts as 0). With the vertical trim each glyph loses the blank rows above and below it.
    std::string ReadText(Rect rect, win::COLORREF ink, win::COLORREF background, bool learning,
                         int tolerance, int step, bool verticalTrim);

    // Columns of the line image, of which the rectangle gives only the size. The blank column
    // before the next glyph that starts after a blank column, from start on, or -1.
    int NextGlyphStart(const DibImage& line, Rect rect, int start, win::COLORREF ink) const;
    // The first blank column at or after start, or -1.
    int GlyphEnd(const DibImage& line, Rect rect, int start, win::COLORREF ink) const;

    // The character of the best template of the set of the last Setup; '.' when none is accepted
    // or the glyph has a palette.
    char RecogniseGlyph(win::HBITMAP glyph, win::COLORREF background, bool learning) const;

    // Learning mode: saves a glyph not seen before in this process as prefix<n>.bmp and logs its
    // signature in the form the table takes.
    void DumpNewLetter(win::HBITMAP glyph, win::COLORREF background, const std::string& prefix);

    win::HWND Window() const { return window_; }
    int AnchorX() const { return anchorX_; }
    int AnchorY() const { return anchorY_; }
    int FontSet() const { return fontSet_; }

  private:
    win::HWND window_ = nullptr;
    int anchorX_ = 0;
    int anchorY_ = 0;
    int fontSet_ = 2001;
};

// The learning mode's memory, kept as long as the process: the number of the last glyph saved
// and the hashes of every glyph saved.
extern int g_dumpCounter;
extern std::vector<win::DWORD> g_dumpedHashes;

// The digits of the text in order as one number, every other character skipped; negative when the
// text starts with '-'. Saturates at the limits of int.
int ParseDigits(std::string_view text);
