/*
 * Holds the dialog's shared globals, the tray icon data and two small icons, and places the main
 * dialog at start-up. It applies the always-on-top choice from g_alwaysOnTop and the fixed places
 * of the hidden static and the four buttons. On screens above 96 dots per inch it also sets the
 * panel's place and a window size scaled from the skin bitmap.
 */
#include "app/main_dialog_setup.h"

#include <optional>

#include "app/dialog_layout.h"
#include "app/tandry_display.h"
#include "screen/program_state.h"
#include "toolkit/gdi_handles.h"

win::NOTIFYICONDATAA g_trayIcon;
win::HICON g_browseIcon = nullptr;
win::HICON g_playSoundIcon = nullptr;

namespace {

void Place(win::HWND dialog, const ControlPlace& place, bool repaint) {
    win::MoveWindow(win::GetDlgItem(dialog, place.id), place.x, place.y, place.width, place.height,
                    repaint);
}

// The skin bitmap's size; none when it cannot be loaded.
std::optional<win::SIZE> SkinSize() {
    // The bitmap is held only long enough to read its size.
    const GdiObject<win::HBITMAP> skin(
        win::LoadBitmapA(win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(kSkinBitmap)));
    win::BITMAP info{};
    // GetObject returns 0 on failure, which also counts as no skin.
    if (!skin.get() || win::GetObjectA(skin.get(), sizeof info, &info) == 0) return std::nullopt;
    return win::SIZE{info.bmWidth, info.bmHeight};
}

int Resolution() {
    // The screen's DC supplies the dots per inch of both axes.
    const ReleasedDC screen = ReleasedDC::Screen();
    return ScreenResolution(win::GetDeviceCaps(screen.get(), win::LOGPIXELSX),
                            win::GetDeviceCaps(screen.get(), win::LOGPIXELSY));
}

}  // namespace

void ApplyAlwaysOnTop(win::HWND dialog) {
    // Only the z-order changes; position and size are kept.
    constexpr win::UINT kKeepPlace = win::SWP_NOMOVE | win::SWP_NOSIZE;
    if (g_alwaysOnTop) {
        // The dialog is brought to the foreground before it is made topmost.
        win::SetForegroundWindow(dialog);
        win::SetWindowPos(dialog, win::HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
    } else {
        win::SetWindowPos(dialog, win::HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    }
}

void LayOutMainDialog(win::HWND dialog) {
    win::RECT client{};
    win::GetClientRect(dialog, &client);
    // The hidden static is placed from the current client size without a repaint; the buttons
    // repaint as they move.
    Place(dialog, HiddenStaticPlace(client.right - client.left, client.bottom - client.top), false);
    for (const ControlPlace& button : kButtonPlaces)
        Place(dialog, button, true);

    const int resolution = Resolution();
    // At 96 dots per inch or below, the template's panel place and window size stay as they are.
    if (resolution <= 96) return;
    const std::optional<win::SIZE> skin = SkinSize();
    // Without the skin there is nothing to scale the window to.
    if (!skin) return;
    // The panel is placed only on the high-resolution path.
    Place(dialog, kPanelPlace, true);
    if (const std::optional<win::SIZE> size = HighResolutionWindowSize(resolution, *skin)) {
        // HWND_TOP raises the window, and SWP_NOMOVE keeps its position while the size changes.
        win::SetWindowPos(dialog, win::HWND_TOP, 0, 0, size->cx, size->cy, win::SWP_NOMOVE);
    }
}
