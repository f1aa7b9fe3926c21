/*
 * Turns text into pixels. WithoutPrefixes removes the '&' marks, and RenderLine draws glyph by
 * glyph against a baseline at top plus the font's ascent, moving x on by each glyph's advance. On
 * a monochrome bitmap, or where a glyph covers a pixel fully, the pixel is set at half coverage or
 * more. Partial coverage on a colour bitmap blends each channel with the pixel already there.
 */
#include "gdi/text_render.h"

#include <cstdint>
#include <string>

#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

// A rounded weighted average: coverage 0 gives under and 255 gives over. Under 0, over 255 and
// coverage 128 give (32640 + 127) / 255 = 128.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, unsigned coverage) {
    return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
}

}  // namespace

std::string WithoutPrefixes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

void RenderLine(const DrawTarget& target, const SizedFont& font, std::string_view text, int x,
                int top, const win::RECT& bounds, win::COLORREF color) {
    // Bounds are cut to the target's clip again, so pixels outside the target are never touched.
    win::RECT area = Intersect(bounds, Offset(target.clip, -target.originX, -target.originY));
    if (IsEmpty(area)) return;
    const bool monochrome = target.bitmap->Monochrome();
    const int baseline = top + font.ascent;
    for (char c : text) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(c));
        for (int gy = 0; gy < glyph.height; ++gy) {
            int y = baseline - glyph.top + gy;
            if (y < area.top || y >= area.bottom) continue;
            for (int gx = 0; gx < glyph.width; ++gx) {
                int px = x + glyph.left + gx;
                unsigned coverage = glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx];
                // Pixels with no coverage are skipped before any read of the target.
                if (coverage == 0 || px < area.left || px >= area.right) continue;
                // Coverage 255 always passes the test below, so a full pixel is set without
                // blending.
                if (monochrome || coverage == 255) {
                    if (coverage >= 128) target.Put(px, y, color);
                    continue;
                }
                // The existing pixel is read so partial coverage can blend with it.
                win::COLORREF under = target.Peek(px, y);
                target.Put(px, y,
                           win::RGB(Mix(win::GetRValue(under), win::GetRValue(color), coverage),
                                    Mix(win::GetGValue(under), win::GetGValue(color), coverage),
                                    Mix(win::GetBValue(under), win::GetBValue(color), coverage)));
            }
        }
        // The advance applies even when the glyph was clipped away, so later characters keep their
        // places.
        x += glyph.advance;
    }
}

}  // namespace desktop::detail
