/*
 * Switches the main dialog between its collapsed and expanded layouts in one call. It moves the
 * four buttons and resizes the window by kCollapsedOffset. Each call shifts from the current
 * positions, so calls must alternate between collapsing and expanding.
 */
#include "app/collapse_layout.h"

#include "app/dialog_layout.h"
#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"

namespace {

// A control's rectangle in its dialog's client coordinates.
win::RECT ClientRectOf(win::HWND dialog, win::HWND control) {
    win::RECT rect;
    win::GetWindowRect(control, &rect);
    win::POINT topLeft{rect.left, rect.top};
    win::ScreenToClient(dialog, &topLeft);
    // Only the origin is converted; the size is kept. For example, a control at 100,200–199,229 on
    // screen, with the client origin at 90,170, comes out as 10,30–109,59.
    return {topLeft.x, topLeft.y, topLeft.x + rect.right - rect.left,
            topLeft.y + rect.bottom - rect.top};
}

}  // namespace

void ApplyCollapsedLayout(win::HWND dialog, bool collapse, bool autoPlay) {
    // A negative shift moves the buttons up and shortens the window.
    const int shift = collapse ? -kCollapsedOffset : kCollapsedOffset;
    win::ShowWindow(win::GetDlgItem(dialog, kPanelPlace.id),
                    collapse ? win::SW_HIDE : win::SW_SHOW);
    // Each button moves relative to where it is now, so two collapses in a row would move it
    // twice.
    for (const int id : {kAutoPlayButton, kShowHintButton, kPlayHintButton, kCollapseButton}) {
        const win::HWND button = win::GetDlgItem(dialog, id);
        const win::RECT place = ClientRectOf(dialog, button);
        win::MoveWindow(button, place.left, place.top + shift, place.right - place.left,
                        place.bottom - place.top, win::TRUE);
    }
    win::RECT window;
    win::GetWindowRect(dialog, &window);
    // The top-left corner stays put, and only the bottom edge moves.
    win::MoveWindow(dialog, window.left, window.top, window.right - window.left,
                    window.bottom - window.top + shift, win::TRUE);
    win::EnableWindow(win::GetDlgItem(dialog, kShowHintButton), !collapse && !autoPlay);
    win::SetWindowTextA(win::GetDlgItem(dialog, kCollapseButton), collapse ? "Expand" : "Collapse");
}
