#include "toolkit/recapture.h"

#include "toolkit/capture.h"

bool RecaptureWindow(win::HWND window, win::HBITMAP& snapshot) {
    win::RECT windowRect{};
    const bool located = win::GetWindowRect(window, &windowRect);
    // The platform's exclusive corner read as inclusive: the extra column and row are expected.
    const Rect screenRect{windowRect.left, windowRect.top, windowRect.right, windowRect.bottom};
    const win::HWND screen = win::GetDesktopWindow();
    // While the window keeps its size, the last snapshot takes the new pixels: a tick then costs
    // no fresh pixel memory.
    bool captured = located && CaptureWindowRectInto(screen, screenRect, snapshot);
    if (!captured) {
        // A stale snapshot would be read as the current screen: leave the slot empty instead.
        if (snapshot != nullptr) win::DeleteObject(snapshot);
        snapshot = nullptr;
        if (located) captured = CaptureRect(screen, screenRect, snapshot, false);
    }
    KeepSnapshotPixels(snapshot);
    return captured;
}
