#include "toolkit/capture.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// Copies the rectangle of `source` over the whole of `bitmap`, through a memory DC compatible
// with `compatible`.
bool CopyIntoBitmap(win::HDC source, win::HDC compatible, Rect rect, win::HBITMAP bitmap) {
    MemoryDC memory(compatible);
    if (!memory) return false;
    ObjectSelection selected(memory.get(), bitmap);
    return selected && win::BitBlt(memory.get(), 0, 0, RectWidth(rect), RectHeight(rect), source,
                                   rect.left, rect.top, win::SRCCOPY);
}

// Copies the rectangle of `source` into a new bitmap compatible with `compatible`.
win::HBITMAP CopyFromDC(win::HDC source, win::HDC compatible, Rect rect) {
    BitmapHandle bitmap(win::CreateCompatibleBitmap(compatible, RectWidth(rect), RectHeight(rect)));
    if (!bitmap || !CopyIntoBitmap(source, compatible, rect, bitmap.get())) return nullptr;
    return bitmap.release();
}

// The pixels of the snapshot that RecaptureWindow took, while it is g_windowSnapshot. Rows are
// read from the platform when a crop first needs them, so a tick pays only for what it reads.
struct SnapshotPixels {
    win::HBITMAP bitmap = nullptr;
    DibImage image;
    std::vector<bool> read;  // by row from the top
};

SnapshotPixels& KeptSnapshot() {
    static SnapshotPixels kept;
    return kept;
}

bool Inside(const DibImage& image, Rect rect) {
    return rect.left >= 0 && rect.top >= 0 && rect.right < image.GetWidth() &&
           rect.bottom < image.GetHeight();
}

// Reads the rows top to bottom of the kept snapshot that have not been read yet.
bool ReadSnapshotRows(SnapshotPixels& kept, int top, int bottom) {
    const int height = kept.image.GetHeight();
    win::BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    format.bmiHeader.biWidth = kept.image.GetWidth();
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = win::BI_RGB;
    for (int y = top; y <= bottom; ++y) {
        if (kept.read[y]) continue;
        int end = y;
        while (end <= bottom && !kept.read[end])
            ++end;
        // Top-down rows y to end - 1 are the stored rows height - end to height - 1 - y.
        const int firstStored = height - end;
        const ReleasedDC screen = ReleasedDC::Screen();
        if (!screen ||
            win::GetDIBits(screen.get(), kept.bitmap, static_cast<win::UINT>(firstStored),
                           static_cast<win::UINT>(end - y),
                           kept.image.GetBits(static_cast<win::DWORD>(firstStored)), &format,
                           win::DIB_RGB_COLORS) != end - y) {
            return false;
        }
        std::fill(kept.read.begin() + y, kept.read.begin() + end, true);
        y = end;
    }
    return true;
}

// Rows are read whole: a narrow crop of rows not read yet is cheaper copied alone.
bool WorthReadingRows(const SnapshotPixels& kept, Rect rect) {
    if (4 * RectWidth(rect) >= kept.image.GetWidth()) return true;
    return std::all_of(kept.read.begin() + rect.top, kept.read.begin() + rect.bottom + 1,
                       [](bool read) { return read; });
}

void CopyImageRect(const DibImage& source, Rect rect, DibImage& out) {
    if (!out.Create(RectWidth(rect), RectHeight(rect), 24, kImageTypeUnknown)) return;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        std::memcpy(TopDownRow(out, y - rect.top), TopDownRow(source, y) + 3 * rect.left,
                    3 * static_cast<std::size_t>(RectWidth(rect)));
    }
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

bool CaptureWindowRectInto(win::HWND window, Rect rect, win::HBITMAP bitmap) {
    if (!bitmap || !HasArea(rect)) return false;
    ReleasedDC windowDC = ReleasedDC::OfWindow(window);
    win::BITMAP info{};
    if (!windowDC || win::GetObjectA(bitmap, sizeof(info), &info) == 0) return false;
    // Only a bitmap that a capture of this rectangle would make holds the same pixels afterwards.
    if (info.bmWidth != RectWidth(rect) || info.bmHeight != RectHeight(rect) ||
        info.bmBitsPixel != win::GetDeviceCaps(windowDC.get(), win::BITSPIXEL)) {
        return false;
    }
    return CopyIntoBitmap(windowDC.get(), windowDC.get(), rect, bitmap);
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

void KeepSnapshotPixels(win::HBITMAP snapshot) {
    SnapshotPixels& kept = KeptSnapshot();
    kept.bitmap = nullptr;
    win::BITMAP info{};
    // Palette snapshots are searched as palette images: those go the platform's way.
    if (!snapshot || win::GetObjectA(snapshot, sizeof(info), &info) == 0 || info.bmBitsPixel <= 8)
        return;
    // The same size as the last snapshot reuses its memory: every row is read again anyway.
    if ((kept.image.GetWidth() != info.bmWidth || kept.image.GetHeight() != info.bmHeight ||
         !kept.image.GetBits(0)) &&
        !kept.image.Create(info.bmWidth, info.bmHeight, 24, kImageTypeUnknown)) {
        return;
    }
    kept.read.assign(static_cast<std::size_t>(info.bmHeight), false);
    kept.bitmap = snapshot;
}

bool CropImageOfWindow(win::HWND window, Rect rect, DibImage& out) {
    out.Destroy();
    SnapshotPixels& kept = KeptSnapshot();
    if (g_windowSnapshot && g_windowSnapshot == kept.bitmap && window != win::GetDesktopWindow() &&
        HasArea(rect) && Inside(kept.image, rect) && WorthReadingRows(kept, rect) &&
        ReadSnapshotRows(kept, rect.top, rect.bottom)) {
        CopyImageRect(kept.image, rect, out);
    } else if (const BitmapHandle crop = CropOfWindow(window, rect)) {
        out.CreateFromHBITMAP(crop.get());
    }
    return out.GetBits(0) != nullptr;
}
