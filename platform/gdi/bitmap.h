// A bitmap's pixels: device bitmaps, DIB sections and window surfaces share this storage.
#pragma once

#include <memory>
#include <vector>

#include "desktop/handle_table.h"
#include "gdi/pixel_format.h"
#include "win/gdi.h"

namespace desktop::detail {

struct Bitmap : Object {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    int stride = 0;
    bool dibSection = false;  // the program owns a pointer to the bits
    bool topDown = true;
    std::vector<win::RGBQUAD> palette;
    std::vector<win::BYTE> bits;  // never resized after creation: DIB section pointers stay valid
    win::HDC selectedInto = nullptr;

    // A monochrome device bitmap: blits convert through the DCs' text and background colours.
    bool Monochrome() const { return bitsPerPixel == 1 && !dibSection; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // y counts from the top row.
    win::BYTE* Row(int y) { return bits.data() + RowOffset(y); }
    const win::BYTE* Row(int y) const { return bits.data() + RowOffset(y); }
    win::COLORREF Get(int x, int y) const { return ReadColor(Row(y), bitsPerPixel, x, palette); }
    void Set(int x, int y, win::COLORREF color) {
        WriteColor(Row(y), bitsPerPixel, x, color, palette);
    }
    void GetRun(int x, int y, int count, win::COLORREF* out) const {
        ReadRun(Row(y), bitsPerPixel, x, count, palette, out);
    }
    void SetRun(int x, int y, int count, const win::COLORREF* colors) {
        WriteRun(Row(y), bitsPerPixel, x, count, colors, palette);
    }

  private:
    std::size_t RowOffset(int y) const {
        return static_cast<std::size_t>(topDown ? y : height - 1 - y) *
               static_cast<std::size_t>(stride);
    }
};

std::vector<win::RGBQUAD> MonochromePalette();

// Zero-filled pixels (black for every format with the monochrome or a black-first palette).
// Null for an unsupported format or a size beyond what the desktop allocates.
std::unique_ptr<Bitmap> NewDeviceBitmap(int width, int height, int bitsPerPixel);
std::unique_ptr<Bitmap> NewDibSection(int width, int height, int bitsPerPixel, bool topDown,
                                      std::vector<win::RGBQUAD> palette);

}  // namespace desktop::detail
