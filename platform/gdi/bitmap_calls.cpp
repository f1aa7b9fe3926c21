/*
 * Implements the Win32 bitmap creation calls. Each call checks its arguments, builds a Bitmap with
 * the helpers in bitmap.h, and registers it in the handle table under the desktop lock, tagged
 * with the calling function's name. CreateBitmap, CreateDIBSection and LoadBitmapA build their
 * pixels before taking the lock. LoadBitmapA gets its pixels from the provider installed by
 * SetBitmapProvider and calls that provider with the lock released. CreateDIBSection hands the
 * caller a pointer into the bitmap's own storage.
 */
#include <cstring>

#include "gdi/dib_transfer.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

win::HBITMAP AddBitmap(State& state, std::unique_ptr<Bitmap> bitmap, const char* creator) {
    // A failed creation passes through as a null handle, so callers need no separate check.
    if (!bitmap) return nullptr;
    return static_cast<win::HBITMAP>(state.handles.Add(Kind::Bitmap, std::move(bitmap), creator));
}

// A bitmap in the format of the DC's current bitmap: the screen's 32 bits for a window or screen
// DC, the selected bitmap's format for a memory DC (monochrome for a fresh one).
std::unique_ptr<Bitmap> CompatibleBitmap(const State& state, const Dc& dc, int width, int height) {
    // A zero width or height yields a 1×1 monochrome bitmap rather than a failure.
    if (width == 0 || height == 0) return NewDeviceBitmap(1, 1, 1);
    if (dc.type != Dc::Type::Memory) return NewDeviceBitmap(width, height, 32);
    const Bitmap* current = FindBitmap(state, dc.bitmap);
    if (!current || current->Monochrome()) return NewDeviceBitmap(width, height, 1);
    // From a DIB section, the result is a bottom-up DIB section with a copy of that section's
    // palette.
    if (current->dibSection)
        return NewDibSection(width, height, current->bitsPerPixel, false, current->palette);
    return NewDeviceBitmap(width, height, current->bitsPerPixel);
}

}  // namespace

}  // namespace desktop::detail

namespace win {

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Dc* source = FindDc(state, dc);
    // Negative sizes are refused, but zero sizes are not (see CompatibleBitmap).
    if (!source || width < 0 || height < 0) return nullptr;
    return AddBitmap(state, CompatibleBitmap(state, *source, width, height), __func__);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    using namespace desktop::detail;
    if (planes != 1 || width < 0 || height < 0) return nullptr;
    // The bit count is checked by NewDeviceBitmap, so anything but 1, 24 or 32 gives null.
    std::unique_ptr<Bitmap> bitmap =
        width == 0 || height == 0 ? NewDeviceBitmap(1, 1, 1)
                                  : NewDeviceBitmap(width, height, static_cast<int>(bitsPerPixel));
    if (!bitmap) return nullptr;
    // Device bitmap rows are top-down and padded to 2 bytes, as the caller's bits are.
    if (bits && width > 0 && height > 0)
        std::memcpy(bitmap->bits.data(), bits, bitmap->bits.size());
    auto lock = Lock();
    return AddBitmap(S(), std::move(bitmap), __func__);
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
    using namespace desktop::detail;
    // Cleared first so that every failure path leaves the caller's pointer null.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || section) return nullptr;
    auto layout = LayoutOf(info->bmiHeader);
    if (!layout) return nullptr;
    auto bitmap = NewDibSection(layout->width, layout->height, layout->bitsPerPixel,
                                layout->topDown, PaletteOf(*info));
    if (!bitmap) return nullptr;
    // The pointer is taken before ownership moves into the handle table. Moving the unique_ptr
    // does not move the Bitmap or its pixel vector, so the address stays the same.
    void* data = bitmap->bits.data();
    auto lock = Lock();
    State& state = S();
    // A null DC is accepted. A non-null one must exist, and this is checked only after the bitmap
    // has been built.
    if (dc && !FindDc(state, dc)) return nullptr;
    HBITMAP handle = AddBitmap(state, std::move(bitmap), __func__);
    if (handle && bits) *bits = data;
    return handle;
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    using namespace desktop::detail;
    // INT32_MIN is refused because negating it below would overflow.
    if (!header || header->biWidth <= 0 || header->biHeight == 0 || header->biHeight == INT32_MIN)
        return nullptr;
    auto lock = Lock();
    State& state = S();
    std::unique_ptr<Bitmap> bitmap;
    // A negative height marks top-down rows, and only its magnitude sizes the bitmap.
    int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // An unknown non-null DC leaves the bitmap null, so the call fails, while a null DC gives a
    // 32-bit device bitmap.
    if (const Dc* source = FindDc(state, dc))
        bitmap = CompatibleBitmap(state, *source, header->biWidth, height);
    else if (!dc)
        bitmap = NewDeviceBitmap(header->biWidth, height, 32);
    if (!bitmap) return nullptr;
    if ((init & CBM_INIT) && bits && info) {
        auto layout = LayoutOf(info->bmiHeader);
        // The source size must match the new bitmap exactly, otherwise the whole call fails and no
        // handle is made.
        if (!layout || usage != DIB_RGB_COLORS || layout->width != bitmap->width ||
            layout->height != bitmap->height)
            return nullptr;
        layout->palette = PaletteOf(*info);
        CopyDibToBitmap(*layout, static_cast<const BYTE*>(bits), 0, layout->height, *bitmap);
    }
    return AddBitmap(state, std::move(bitmap), __func__);
}

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    using namespace desktop::detail;
    // Only integer resource ids are served, and string names give null.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    desktop::BitmapProvider provider;
    {
        auto lock = Lock();
        // The provider is copied under the lock, so a concurrent SetBitmapProvider cannot change
        // it halfway through a load.
        provider = S().bitmapProvider;
    }
    desktop::BitmapPixels pixels;
    // The provider may draw with GDI itself, so it runs with the desktop released.
    if (!provider || !provider(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)), pixels))
        return nullptr;
    // The provider must deliver exactly width × height colours, in rows from the top.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
        return nullptr;
    auto bitmap = NewDeviceBitmap(pixels.width, pixels.height, 24);
    if (!bitmap) return nullptr;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            bitmap->Set(x, y, pixels.pixels[static_cast<std::size_t>(y) * pixels.width + x]);
    auto lock = Lock();
    return AddBitmap(S(), std::move(bitmap), __func__);
}

}  // namespace win

namespace desktop {

void SetBitmapProvider(BitmapProvider provider) {
    auto lock = detail::Lock();
    detail::S().bitmapProvider = std::move(provider);
}

}  // namespace desktop
