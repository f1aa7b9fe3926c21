#include "toolkit/recapture.h"

#include "toolkit/capture.h"

bool RecaptureWindow(win::HWND window, win::HBITMAP& snapshot) {
    win::RECT windowRect{};
    const bool located = win::GetWindowRect(window, &windowRect);
    if (snapshot != nullptr) win::DeleteObject(snapshot);
    snapshot = nullptr;
    // A stale snapshot would be read as the current screen: leave the slot empty instead.
    bool captured = false;
    if (located) {
        // The platform's exclusive corner read as inclusive: the extra column and row are
        // expected.
        const Rect screenRect{windowRect.left, windowRect.top, windowRect.right, windowRect.bottom};
        captured = CaptureRect(win::GetDesktopWindow(), screenRect, snapshot, false);
    }
    KeepSnapshotPixels(snapshot);
    return captured;
}
