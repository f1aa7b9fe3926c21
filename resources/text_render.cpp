/*
 * Draws one line of text with GDI into an off-screen bitmap, white on black, and reads back each
 * pixel's green channel as coverage from 0 to 1; any step that fails returns an empty Coverage.
 */
#include "resources/text_render.h"

#include "toolkit/gdi_handles.h"

namespace resources {

// Drawn with the platform's own text drawing, white on black, and read back as coverage.
Coverage RenderText(const std::string& text, int pixelHeight, bool bold) {
    const MemoryDC dc(nullptr);
    const GdiObject<win::HFONT> font(
        win::CreateFontA(-pixelHeight, 0, 0, 0, bold ? win::FW_BOLD : win::FW_NORMAL, 0, 0, 0,
                         win::DEFAULT_CHARSET, win::OUT_DEFAULT_PRECIS, win::CLIP_DEFAULT_PRECIS,
                         win::PROOF_QUALITY, win::DEFAULT_PITCH, "Arial"));
    if (!dc || !font) return {};
    const ObjectSelection useFont(dc.get(), font.get());
    win::SIZE extent{};
    if (!useFont ||
        !win::GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()),
                                    &extent) ||
        extent.cx <= 0 || extent.cy <= 0)
        return {};
    // The bitmap takes the measured extent, so the returned box is exactly that size.
    const BitmapHandle bitmap(win::CreateBitmap(extent.cx, extent.cy, 1, 24, nullptr));
    const ObjectSelection useBitmap(dc.get(), bitmap.get());
    if (!bitmap || !useBitmap) return {};
    // Clearing to black makes every pixel the text leaves untouched read back as coverage 0.
    win::BitBlt(dc.get(), 0, 0, extent.cx, extent.cy, nullptr, 0, 0, win::BLACKNESS);
    // Transparent mode keeps DrawTextA from filling the text's background over the black.
    win::SetBkMode(dc.get(), win::TRANSPARENT);
    win::SetTextColor(dc.get(), win::RGB(255, 255, 255));
    win::RECT box{0, 0, extent.cx, extent.cy};
    win::DrawTextA(dc.get(), text.c_str(), static_cast<int>(text.size()), &box,
                   win::DT_SINGLELINE | win::DT_NOPREFIX);

    Coverage out;
    out.width = extent.cx;
    out.height = extent.cy;
    out.values.reserve(static_cast<size_t>(out.width) * out.height);
    // The green channel stands for the coverage: 255 gives 1.0 and 128 gives about 0.5.
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.values.push_back(win::GetGValue(win::GetPixel(dc.get(), x, y)) / 255.0f);
    }
    return out;
}

}  // namespace resources
