/*
 * Creates, frees and configures device contexts, and counts how many DCs hold each pen and brush.
 * NewDc builds a DC with the stock pen, brush and font and takes a hold on the pen and brush.
 * FreeDc drops those holds after removing the DC, and LetGo completes a pending delete once an
 * object's last hold goes. DCs from GetDC and GetWindowDC are marked as handed out and are freed
 * only by ReleaseDC; CreateCompatibleDC's memory DCs are freed only by DeleteDC. Each public call
 * takes the lock before touching state.
 */
#include <utility>

#include "gdi/gdi_objects.h"

namespace desktop::detail {

// A handle not found as this kind is ignored.
void Hold(State& state, void* handle, Kind kind) {
    if (auto* object = static_cast<SelectableObject*>(state.handles.Find(handle, kind)))
        ++object->selections;
}

void LetGo(State& state, void* handle, Kind kind) {
    auto* object = static_cast<SelectableObject*>(state.handles.Find(handle, kind));
    if (!object) return;
    --object->selections;
    // An object whose delete was deferred while it was selected is removed when its last DC lets
    // go of it.
    if (object->deletePending && object->selections <= 0) state.handles.Remove(handle);
}

win::HDC NewDc(State& state, Dc::Type type, win::HWND window, bool handedOut, const char* creator) {
    auto dc = std::make_unique<Dc>();
    dc->type = type;
    dc->window = window;
    dc->handedOut = handedOut;
    // A new memory DC starts with the default bitmap selected. Only the pen and brush are held
    // below; the font is not counted.
    if (type == Dc::Type::Memory) dc->bitmap = state.defaultBitmap;
    dc->pen = static_cast<win::HPEN>(state.stockObjects[win::BLACK_PEN]);
    dc->brush = static_cast<win::HBRUSH>(state.stockObjects[win::WHITE_BRUSH]);
    dc->font = static_cast<win::HFONT>(state.stockObjects[win::SYSTEM_FONT]);
    Hold(state, dc->pen, Kind::Pen);
    Hold(state, dc->brush, Kind::Brush);
    return static_cast<win::HDC>(state.handles.Add(Kind::Dc, std::move(dc), creator));
}

void FreeDc(State& state, win::HDC handle) {
    Dc* dc = FindDc(state, handle);
    if (!dc) return;
    // The DC's bitmap is unmarked as selected before the DC goes.
    if (Bitmap* bitmap = FindBitmap(state, dc->bitmap)) bitmap->selectedInto = nullptr;
    // The handles are copied out before the DC's entry is removed and released after it, so a
    // deferred delete of either object can complete.
    win::HPEN pen = dc->pen;
    win::HBRUSH brush = dc->brush;
    state.handles.Remove(handle);
    LetGo(state, pen, Kind::Pen);
    LetGo(state, brush, Kind::Brush);
}

}  // namespace desktop::detail

namespace win {

namespace {

HDC WindowDc(HWND window, bool client, const char* creator) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // A null window or the desktop window gives a screen DC. Any other handle must name a live
    // window, or the result is null.
    if (!window || window == state.desktopWindow)
        return NewDc(state, Dc::Type::Screen, nullptr, true, creator);
    if (!state.handles.Find(window, Kind::Window)) return nullptr;
    return NewDc(state, client ? Dc::Type::Client : Dc::Type::Window, window, true, creator);
}

// Sets one attribute of a DC and returns what it held; failure for a handle that is no DC.
template <typename T>
T ExchangeAttribute(HDC dc, T desktop::detail::Dc::*attribute, T value, T failure) {
    auto lock = desktop::detail::Lock();
    auto* object = desktop::detail::FindDc(desktop::detail::S(), dc);
    if (!object) return failure;
    return std::exchange(object->*attribute, value);
}

// Like ExchangeAttribute, but leaves the DC unchanged.
template <typename T>
T ReadAttribute(HDC dc, T desktop::detail::Dc::*attribute, T failure) {
    auto lock = desktop::detail::Lock();
    const auto* object = desktop::detail::FindDc(desktop::detail::S(), dc);
    return object ? object->*attribute : failure;
}

}  // namespace

HDC GetDC(HWND window) {
    return WindowDc(window, true, __func__);
}

HDC GetWindowDC(HWND window) {
    return WindowDc(window, false, __func__);
}

// The window argument is ignored. Only a DC handed out by GetDC or GetWindowDC is freed; any other
// gives 0.
int ReleaseDC(HWND, HDC dc) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    if (!object || !object->handedOut) return 0;
    FreeDc(state, dc);
    return 1;
}

HDC CreateCompatibleDC(HDC dc) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // A null DC is accepted, and a non-null one only needs to exist. The new memory DC is the same
    // either way.
    if (dc && !FindDc(state, dc)) return nullptr;
    return NewDc(state, Dc::Type::Memory, nullptr, false, __func__);
}

BOOL DeleteDC(HDC dc) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    // A DC that GetDC handed out goes back through ReleaseDC.
    if (!object || object->handedOut) return FALSE;
    FreeDc(state, dc);
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    if (!FindDc(state, dc)) return 0;
    // Sizes and resolution come from the desktop settings. Colour depth is always reported as 32,
    // and any other index as 0.
    switch (index) {
        case HORZRES:
            return state.settings.width;
        case VERTRES:
            return state.settings.height;
        case BITSPIXEL:
            return 32;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return state.settings.dpi;
        default:
            return 0;
    }
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    // Only the low 24 bits are kept, so anything in the top byte is dropped. The previous colour
    // comes back, or CLR_INVALID for a bad DC.
    return ExchangeAttribute(dc, &desktop::detail::Dc::background, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) {
    return ReadAttribute(dc, &desktop::detail::Dc::background, CLR_INVALID);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return ExchangeAttribute(dc, &desktop::detail::Dc::text, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) {
    return ReadAttribute(dc, &desktop::detail::Dc::text, CLR_INVALID);
}

int SetBkMode(HDC dc, int mode) {
    // An unknown mode and an unknown DC both give 0, and an unknown mode leaves the DC unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return ExchangeAttribute(dc, &desktop::detail::Dc::backgroundMode, mode, 0);
}

int GetBkMode(HDC dc) {
    return ReadAttribute(dc, &desktop::detail::Dc::backgroundMode, 0);
}

int SetStretchBltMode(HDC dc, int mode) {
    // Only modes 1 to 4 are accepted. Anything else, or a bad DC, gives 0.
    if (mode < 1 || mode > 4) return 0;
    return ExchangeAttribute(dc, &desktop::detail::Dc::stretchMode, mode, 0);
}

}  // namespace win
