// The two operations of DibImage that call the platform.
#include <cstring>
#include <optional>

#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"

bool DibImage::CreateFromHBITMAP(win::HBITMAP bitmap, win::HPALETTE palette) {
    // A ghost fails here and keeps sharing its owner's buffers.
    if (!Destroy()) return false;
    if (!bitmap) return false;
    win::BITMAP info{};
    // Allocate rounds bmBitsPixel, so 16-bit and 32-bit bitmaps are read back as 24-bit rows.
    if (win::GetObjectA(bitmap, sizeof(info), &info) == 0) return false;
    // GetDIBits writes every row, padding included.
    if (!Allocate(info.bmWidth, info.bmHeight, info.bmBitsPixel, kImageTypeUnknown, false))
        return false;

    ReleasedDC screen = ReleasedDC::Screen();
    if (!screen) {
        Destroy();
        return false;
    }
    std::optional<ObjectSelection> selectedPalette;
    // The palette stays selected until selectedPalette is destroyed, which happens before screen
    // is released because it is declared later.
    if (palette) selectedPalette.emplace(screen.get(), palette);
    // The start of the block, header then palette, is the BITMAPINFO that GetDIBits takes the
    // wanted format from and fills the colour table into.
    auto* format = reinterpret_cast<win::BITMAPINFO*>(Block());
    if (win::GetDIBits(screen.get(), bitmap, 0, static_cast<win::UINT>(GetHeight()), GetBits(0),
                       format, win::DIB_RGB_COLORS) == 0) {
        SetLastError("GetDIBits failed");
        // Rows that could not be read are no pixels at all.
        Destroy();
        return false;
    }
    // GetDIBits may rewrite header fields in the block, so header_ is put back over them.
    StoreHeaderInBlock();
    return true;
}

win::HBITMAP DibImage::MakeBitmap(win::HDC dc) const {
    if (!Block()) return nullptr;
    const auto* info = reinterpret_cast<const win::BITMAPINFO*>(Block());
    if (dc) {
        return win::CreateDIBitmap(dc, &info->bmiHeader, win::CBM_INIT, GetBits(0), info,
                                   win::DIB_RGB_COLORS);
    }
    // Without a DC, a DIB section is made and the rows are copied into it; bitmap deletes that
    // section on every early return.
    MemoryDC memory(nullptr);
    if (!memory) return nullptr;
    void* bits = nullptr;
    BitmapHandle bitmap(
        win::CreateDIBSection(memory.get(), info, win::DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return nullptr;
    std::memcpy(bits, GetBits(0), header_.biSizeImage);
    // Ownership of the handle passes to the caller.
    return bitmap.release();
}
