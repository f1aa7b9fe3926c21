// Pens, brushes and device contexts.
#pragma once

#include "desktop/handle_table.h"
#include "desktop/state.h"
#include "win/gdi.h"
#include "win/user.h"

namespace desktop::detail {

// Pens and brushes may be selected into several DCs; one deleted while selected goes when the
// last DC lets go of it.
struct SelectableObject : Object {
    int selections = 0;
    bool deletePending = false;
};

struct Pen : SelectableObject {
    int style = win::PS_SOLID;
    win::COLORREF color = 0;
};

struct Brush : SelectableObject {
    win::COLORREF color = 0;
    bool hollow = false;
};

struct Font : Object {
    win::LOGFONTA logFont;
};

struct Dc : Object {
    enum class Type { Memory, Window, Client, Screen };
    Type type = Type::Memory;
    win::HWND window = nullptr;     // Window and Client
    bool handedOut = false;         // by GetDC, GetWindowDC or BeginPaint: ReleaseDC frees it
    win::HBITMAP bitmap = nullptr;  // Memory only
    win::HPEN pen = nullptr;
    win::HBRUSH brush = nullptr;
    win::HFONT font = nullptr;
    win::COLORREF background = win::RGB(255, 255, 255);
    win::COLORREF text = win::RGB(0, 0, 0);
    int backgroundMode = win::OPAQUE;
    int stretchMode = 1;
    win::POINT position{};
};

inline Dc* FindDc(const State& state, const void* handle) {
    return state.handles.Get<Dc>(handle, Kind::Dc);
}
inline Bitmap* FindBitmap(const State& state, const void* handle) {
    return state.handles.Get<Bitmap>(handle, Kind::Bitmap);
}
inline Font* FindFont(const State& state, const void* handle) {
    return state.handles.Get<Font>(handle, Kind::Font);
}
inline Pen* FindPen(const State& state, const void* handle) {
    return state.handles.Get<Pen>(handle, Kind::Pen);
}
inline Brush* FindBrush(const State& state, const void* handle) {
    return state.handles.Get<Brush>(handle, Kind::Brush);
}

// The stock objects (the system font is every new DC's font) and the 1 x 1 monochrome bitmap
// of fresh memory DCs.
void CreateStockObjects(State& state);
// The stock fonts at the screen's resolution.
void SizeStockFonts(State& state);
win::HDC NewDc(State& state, Dc::Type type, win::HWND window, bool handedOut, const char* creator);
// Deselects everything and frees the DC, finishing deletions that waited for it.
void FreeDc(State& state, win::HDC dc);
// Bookkeeping of a pen or brush entering or leaving a DC.
void Hold(State& state, void* handle, Kind kind);
void LetGo(State& state, void* handle, Kind kind);

}  // namespace desktop::detail
