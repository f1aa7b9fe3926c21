#include "toolkit/capture.h"

#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"

namespace {

int RectWidth(Rect rect) {
    return rect.right - rect.left + 1;
}
int RectHeight(Rect rect) {
    return rect.bottom - rect.top + 1;
}

// At least one pixel, and no more than an image can hold. Computed wide: screen content decides
// these numbers.
bool HasArea(Rect rect) {
    const long long width = static_cast<long long>(rect.right) - rect.left + 1;
    const long long height = static_cast<long long>(rect.bottom) - rect.top + 1;
    return width >= 1 && height >= 1 && width <= DibImage::kMaxSide && height <= DibImage::kMaxSide;
}

// Copies the rectangle of `source` into a new bitmap compatible with `compatible`.
win::HBITMAP CopyFromDC(win::HDC source, win::HDC compatible, Rect rect) {
    BitmapHandle bitmap(win::CreateCompatibleBitmap(compatible, RectWidth(rect), RectHeight(rect)));
    MemoryDC memory(compatible);
    if (!bitmap || !memory) return nullptr;
    {
        ObjectSelection selected(memory.get(), bitmap.get());
        if (!selected || !win::BitBlt(memory.get(), 0, 0, RectWidth(rect), RectHeight(rect), source,
                                      rect.left, rect.top, win::SRCCOPY)) {
            return nullptr;
        }
    }
    return bitmap.release();
}

}  // namespace

win::HBITMAP LoadTemplateBitmap(win::WORD resourceId) {
    return win::LoadBitmapA(win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(resourceId));
}

win::SIZE GetBitmapSize(win::HBITMAP bitmap) {
    win::BITMAP info{};
    if (!bitmap || win::GetObjectA(bitmap, sizeof(info), &info) == 0) return {};
    return {info.bmWidth, info.bmHeight};
}

void DrawOutline(win::HDC dc, Rect rect, win::HPEN pen) {
    ObjectSelection selected(dc, pen);
    if (!selected) return;
    const win::POINT corners[5] = {{rect.left, rect.top},
                                   {rect.right, rect.top},
                                   {rect.right, rect.bottom},
                                   {rect.left, rect.bottom},
                                   {rect.left, rect.top}};
    win::Polyline(dc, corners, 5);
}

void OutlineInBitmap(win::HBITMAP bitmap, int left, int top, int right, int bottom) {
    MemoryDC memory(nullptr);
    if (!memory) return;
    ObjectSelection selected(memory.get(), bitmap);
    if (!selected) return;
    DrawOutline(memory.get(), {left, top, right, bottom}, g_searchPen);
}

bool CaptureWindowRect(win::HWND window, Rect rect, win::HBITMAP& out, bool outline) {
    out = nullptr;
    if (!HasArea(rect)) return false;
    ReleasedDC windowDC = ReleasedDC::OfWindow(window);
    if (!windowDC) return false;
    out = CopyFromDC(windowDC.get(), windowDC.get(), rect);
    if (outline) DrawOutline(windowDC.get(), rect, g_searchPen);
    return out != nullptr;
}

bool CopyBitmapRect(win::HBITMAP source, Rect rect, win::HBITMAP& out) {
    out = nullptr;
    if (!source || !HasArea(rect)) return false;
    ReleasedDC screen = ReleasedDC::Screen();
    MemoryDC sourceDC(screen.get());
    if (!screen || !sourceDC) return false;
    ObjectSelection selected(sourceDC.get(), source);
    if (!selected) return false;
    out = CopyFromDC(sourceDC.get(), screen.get(), rect);
    return out != nullptr;
}

bool CaptureRect(win::HWND window, Rect rect, win::HBITMAP& out, bool outline) {
    if (window == win::GetDesktopWindow()) return CaptureWindowRect(window, rect, out, outline);
    return CopyBitmapRect(g_windowSnapshot, rect, out);
}

BitmapHandle CropOfWindow(win::HWND window, Rect rect) {
    win::HBITMAP crop = nullptr;
    CaptureRect(window, rect, crop, false);
    return BitmapHandle(crop);
}

BitmapHandle CropOfBitmap(win::HBITMAP source, Rect rect) {
    win::HBITMAP crop = nullptr;
    CopyBitmapRect(source, rect, crop);
    return BitmapHandle(crop);
}
