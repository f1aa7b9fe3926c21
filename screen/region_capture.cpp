/*
 * Captures parts of the game window or of the screen into the panel's process-wide bitmaps, and
 * hashes a window region into text. Capture wraps the captured handle in a BitmapHandle, and
 * assigning that handle to a global replaces what the global held. Each hint slot is captured once
 * and kept for as long as it holds a bitmap.
 */
#include <algorithm>

#include "screen/game_screen.h"
#include "screen/panel_pictures.h"
#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/image_search.h"

namespace {

// What the pixel hash gives for a picture it cannot hash.
constexpr win::DWORD kUnhashable = 0xFFFFFFFF;

// The magnifier shows 76 x 64 screen pixels around the cursor.
constexpr Rect kMagnifierFromCursor{-38, -32, 37, 31};

BitmapHandle Capture(win::HWND window, Rect rect) {
    win::HBITMAP bitmap = nullptr;
    CaptureRect(window, rect, bitmap, false);
    return BitmapHandle(bitmap);
}

// A slot counts as filled only when GetObjectA can describe its handle.
bool HoldsBitmap(const BitmapHandle& slot) {
    win::BITMAP info{};
    return slot && win::GetObjectA(slot.get(), sizeof(info), &info) != 0;
}

}  // namespace

ui::CString GameScreen::HashRegion(int left, int top, int right, int bottom) {
    DibImage crop;
    CropImageOfWindow(m_gameWindow, {left, top, right, bottom}, crop);
    // The hash starts as kUnhashable, so a crop that HashImage does not hash gives "unknown". A
    // hash of 0x1a2b gives "0x00001a2b".
    win::DWORD hash = kUnhashable;
    HashImage(crop, hash);
    if (hash == kUnhashable) return "unknown";
    ui::CString text;
    text.Format("0x%08x", hash);
    return text;
}

void GameScreen::CaptureView(int left, int top, int right, int bottom) {
    g_viewRect = {left, top, right, bottom};
    g_viewBitmap = Capture(m_gameWindow, g_viewRect);
}

void GameScreen::CaptureMagnifier() {
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    const Rect& r = kMagnifierFromCursor;
    // The capture is taken from the desktop, so the magnifier works anywhere on screen: cursor
    // (500,400) gives {462,368,537,431}.
    g_magnifierBitmap = Capture(win::GetDesktopWindow(), {cursor.x + r.left, cursor.y + r.top,
                                                          cursor.x + r.right, cursor.y + r.bottom});
}

void GameScreen::CaptureHintBitmaps(FlagString flags) {
    // Only indices present in both the flags and the button rectangles are visited.
    const size_t count = std::min(flags.size(), m_buttonRects.size());
    for (size_t i = 0; i < count; ++i) {
        // A filled slot keeps its first capture.
        if (flags[i] == 'X' && !HoldsBitmap(g_hintBitmaps[i])) {
            g_hintBitmaps[i] = Capture(m_gameWindow, m_buttonRects[i]);
        }
    }
}
