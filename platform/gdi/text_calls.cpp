/*
 * Implements the ANSI font and text calls on device contexts. Each call takes the lock, finds the
 * DC and resolves its font through FontOf, which uses the stock system font when the DC's font
 * handle names no font. Drawing goes through DrawLine, which clips to the target and an optional
 * rectangle, fills the text's box in OPAQUE mode and hands the glyphs to RenderLine. DrawTextA
 * strips prefixes, splits the text with Lines, and then either only measures the lines
 * (DT_CALCRECT) or places each one by the alignment flags.
 */
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/rect_math.h"
#include "gdi/dc_access.h"
#include "gdi/font_engine.h"
#include "gdi/text_render.h"

namespace desktop::detail {

namespace {

const SizedFont* FontOf(const State& state, const Dc& dc) {
    const Font* font = FindFont(state, dc.font);
    if (!font) font = FindFont(state, state.stockObjects[win::SYSTEM_FONT]);
    // Null when neither the DC's font nor the system font exists, or when SizedFontFor gives
    // nothing for the logical font.
    return font ? SizedFontFor(font->logFont) : nullptr;
}

// One line of text with its top-left corner at (x, top), in DC coordinates, clipped to `clip`;
// in OPAQUE mode the text's box is filled with the background colour first.
void DrawLine(const DrawTarget& target, const Dc& dc, const SizedFont& font, std::string_view text,
              int x, int top, const win::RECT* clip) {
    // The target's clip moved by minus its origin, so that it is in the same coordinates as x and
    // top.
    win::RECT bounds = Offset(target.clip, -target.originX, -target.originY);
    if (clip) bounds = Intersect(bounds, *clip);
    if (IsEmpty(bounds)) return;
    if (dc.backgroundMode == win::OPAQUE) {
        // The box is the text's width by one font height, cut to the bounds so the fill never
        // leaves the clip.
        win::RECT box = Intersect(
            {x, top, x + font.TextWidth(text.data(), text.size()), top + font.Height()}, bounds);
        for (int y = box.top; y < box.bottom; ++y)
            for (int px = box.left; px < box.right; ++px)
                target.Put(px, y, dc.background);
    }
    RenderLine(target, font, text, x, top, bounds, dc.text);
}

// Paragraphs at line ends; with wrapping, words that pass the width start a new line.
std::vector<std::string> Lines(const std::string& text, win::UINT format, const SizedFont& font,
                               int width) {
    std::vector<std::string> lines;
    // Every CR and LF is dropped, so "a\r\nb" becomes the single line "ab".
    if (format & win::DT_SINGLELINE) {
        std::string line;
        for (char c : text)
            if (c != '\r' && c != '\n') line += c;
        lines.push_back(line);
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A CRLF line end leaves a CR before the split point; removing it keeps it out of the
        // measured width.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!(format & win::DT_WORDBREAK)) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t at = 0;
            // For "ab cd" where only "ab" fits: "ab" starts the line, "ab cd" is too wide so "ab"
            // is pushed and "cd" starts the next line. A first word wider than the width still
            // stays whole on its own line, since only a non-empty line is ever broken.
            do {
                std::size_t space = paragraph.find(' ', at);
                std::string word =
                    paragraph.substr(at, space == std::string::npos ? space : space - at);
                std::string joined = line.empty() ? word : line + " " + word;
                if (!line.empty() && font.TextWidth(joined.data(), joined.size()) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = joined;
                }
                // Setting at past the end stops the loop after the last word. Repeated spaces give
                // empty words, and the spaces survive in the joined line; an empty paragraph
                // yields one empty line.
                at = space == std::string::npos ? paragraph.size() + 1 : space + 1;
            } while (at <= paragraph.size());
            lines.push_back(line);
        }
        // Text ending in '\n' yields a last empty line, so "x\n" gives "x" and "".
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::size_t Length(const char* text, int count) {
    // A negative count means the text runs to its NUL terminator.
    return count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
}

}  // namespace

}  // namespace desktop::detail

namespace win {

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    using namespace desktop::detail;
    if (!font) return nullptr;
    auto object = std::make_unique<Font>();
    object->logFont = *font;
    // Forces a terminator even when the caller's face name fills the whole array.
    object->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    auto lock = Lock();
    return static_cast<HFONT>(
        S().handles.Add(Kind::Font, std::move(object), "CreateFontIndirectA"));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA font;
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // A face name longer than LF_FACESIZE - 1 characters is cut here.
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    using namespace desktop::detail;
    if (!metrics) return FALSE;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    const SizedFont* font = object ? FontOf(state, *object) : nullptr;
    if (!font) return FALSE;
    // Null when FontOf fell back to the system font; the weight then reported is FW_BOLD, which is
    // the weight the stock system font is built with.
    const Font* logical = FindFont(state, object->font);
    *metrics = TEXTMETRICA{};
    metrics->tmHeight = font->Height();
    metrics->tmAscent = font->ascent;
    metrics->tmDescent = font->descent;
    metrics->tmAveCharWidth = font->averageWidth;
    metrics->tmMaxCharWidth = font->maxWidth;
    metrics->tmWeight = logical ? logical->logFont.lfWeight : FW_BOLD;
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
    using namespace desktop::detail;
    // Unlike DrawTextA, a negative count is refused rather than taken as NUL-terminated.
    if (!text || !size || count < 0) return FALSE;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    const SizedFont* font = object ? FontOf(state, *object) : nullptr;
    if (!font) return FALSE;
    size->cx = font->TextWidth(text, static_cast<std::size_t>(count));
    size->cy = font->Height();
    return TRUE;
}

LONG GdiGetCharDimensions(HDC dc, TEXTMETRICA* metrics, LONG* height) {
    using namespace desktop::detail;
    // Called before the lock below is taken, since GetTextMetricsA takes the lock itself.
    if (metrics && !GetTextMetricsA(dc, metrics)) return 0;
    win::LOGFONTA logical;
    {
        auto lock = Lock();
        State& state = S();
        const Dc* object = FindDc(state, dc);
        if (!object) return 0;
        const Font* font = FindFont(state, object->font);
        if (!font) font = FindFont(state, state.stockObjects[win::SYSTEM_FONT]);
        if (!font) return 0;
        // The logical font is copied out so CharDimensions runs after the lock is released.
        logical = font->logFont;
    }
    const std::optional<SIZE> dimensions = CharDimensions(logical);
    if (!dimensions) return 0;
    if (height) *height = dimensions->cy;
    return dimensions->cx;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    using namespace desktop::detail;
    if (!text || count < 0) return FALSE;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    if (!object) return FALSE;
    auto target = DrawTargetOf(state, *object);
    const SizedFont* font = FontOf(state, *object);
    if (!target || !font) return FALSE;
    // y is the top of the text, not its baseline, and no rectangle clip applies, only the
    // target's.
    DrawLine(*target, *object, *font, {text, static_cast<std::size_t>(count)}, x, y, nullptr);
    return TRUE;
}

int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
    using namespace desktop::detail;
    if (!text || !rect) return 0;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    if (!object) return 0;
    const SizedFont* font = FontOf(state, *object);
    if (!font) return 0;
    std::string_view raw(text, Length(text, count));
    // Without DT_NOPREFIX, single '&' marks are removed and "&&" becomes "&".
    std::string shown = (format & DT_NOPREFIX) ? std::string(raw) : WithoutPrefixes(raw);
    // With DT_WORDBREAK, lines wrap at the rectangle's current width.
    std::vector<std::string> lines = Lines(shown, format, *font, Width(*rect));
    const int lineHeight = font->Height();
    const int height = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, font->TextWidth(line.data(), line.size()));
        if (!(format & DT_WORDBREAK) || widest > Width(*rect)) rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    auto target = DrawTargetOf(state, *object);
    if (!target) return 0;
    int top = rect->top;
    // A line placed vertically reports where it ends below the rectangle's top, not its height.
    int result = height;
    if (format & DT_SINGLELINE) {
        // A 40-pixel rectangle with 16-pixel lines puts the top 12 below rect->top, so the result
        // is 12 + 16 = 28.
        if (format & DT_VCENTER)
            top = rect->top + (Height(*rect) - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = rect->bottom - lineHeight;
        if (format & (DT_VCENTER | DT_BOTTOM)) result = top - rect->top + lineHeight;
    }
    // DT_NOCLIP lets text pass the rectangle; it is still clipped to the target.
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    for (const std::string& line : lines) {
        int width = font->TextWidth(line.data(), line.size());
        int x = rect->left;
        // Centring 30 pixels of text in a width of 100 starts at rect->left + 35; a line wider
        // than the rectangle starts left of it.
        if (format & DT_CENTER)
            x = rect->left + (Width(*rect) - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        DrawLine(*target, *object, *font, line, x, top, clip);
        top += lineHeight;
    }
    return result;
}

}  // namespace win
