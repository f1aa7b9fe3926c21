/*
 * Carries out the platform's object calls on the shared handle table: each call takes the lock,
 * finds its handles in the state and reads or changes the DC's slots. Bitmaps go only into memory
 * DCs and into one DC at a time, except stock ones. Pens and brushes are counted in and out
 * through Hold and LetGo, so deleting one that is still selected is put off. Fonts are swapped
 * with no bookkeeping. The create calls build the object before taking the lock.
 */
#include <cstring>

#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

win::HGDIOBJ SelectBitmap(State& state, Dc& dc, win::HDC dcHandle, void* handle) {
    Bitmap* bitmap = FindBitmap(state, handle);
    // Only a memory DC holds a bitmap, and a bitmap sits in one DC at a time, except the stock
    // bitmap of fresh memory DCs, which may sit in any number of them.
    if (dc.type != Dc::Type::Memory || !bitmap) return nullptr;
    // A DC handle that no longer finds a DC does not count as holding the bitmap, and selecting it
    // again into the DC that already holds it passes.
    if (!bitmap->stock && bitmap->selectedInto && bitmap->selectedInto != dcHandle &&
        FindDc(state, bitmap->selectedInto))
        return nullptr;
    win::HBITMAP previous = dc.bitmap;
    // The bitmap being replaced becomes free for other DCs; stock bitmaps never record an owner,
    // since several DCs may hold them at once.
    if (Bitmap* old = FindBitmap(state, previous); old && !old->stock) old->selectedInto = nullptr;
    if (!bitmap->stock) bitmap->selectedInto = dcHandle;
    dc.bitmap = static_cast<win::HBITMAP>(handle);
    return previous;
}

// Hold comes before LetGo, so reselecting the object already in the slot never lets its count
// reach zero in between, which for one deleted while selected would let it go.
template <class H>
win::HGDIOBJ Swap(State& state, H& slot, void* handle, Kind kind) {
    H previous = slot;
    Hold(state, handle, kind);
    slot = static_cast<H>(handle);
    LetGo(state, previous, kind);
    return previous;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    Dc* target = FindDc(state, dc);
    auto kind = state.handles.KindOf(object);
    if (!target || !kind) return nullptr;
    switch (*kind) {
        case Kind::Bitmap:
            return SelectBitmap(state, *target, dc, object);
        case Kind::Pen:
            return Swap(state, target->pen, object, Kind::Pen);
        case Kind::Brush:
            return Swap(state, target->brush, object, Kind::Brush);
        // Fonts have no selection count: the slot takes the handle and the old one is returned as
        // it is.
        case Kind::Font: {
            HFONT previous = target->font;
            target->font = static_cast<HFONT>(object);
            return previous;
        }
        default:
            return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    auto kind = state.handles.KindOf(object);
    // Windows and DCs share the handle table but are refused here.
    if (!kind || *kind == Kind::Window || *kind == Kind::Dc) return FALSE;
    Object* found = state.handles.Find(object, *kind);
    // Stock objects are never removed, yet the call reports success.
    if (found->stock) return TRUE;
    if (*kind == Kind::Bitmap) {
        // The platform refuses to delete a bitmap that a DC still holds.
        auto* bitmap = static_cast<Bitmap*>(found);
        if (bitmap->selectedInto && FindDc(state, bitmap->selectedInto)) return FALSE;
    }
    if (*kind == Kind::Pen || *kind == Kind::Brush) {
        auto* selectable = static_cast<SelectableObject*>(found);
        // The handle stays valid and in use; the deletion is left to the last DC that lets go of
        // it.
        if (selectable->selections > 0) {
            selectable->deletePending = true;
            return TRUE;
        }
    }
    state.handles.Remove(object);
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Bitmap* bitmap = FindBitmap(S(), object);
    if (!bitmap) return 0;
    // A null buffer asks only for the size of the record; only bitmaps are answered, and any other
    // kind gives 0.
    if (!buffer) return static_cast<int>(sizeof(BITMAP));
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP info;
    info.bmType = 0;
    info.bmWidth = bitmap->width;
    info.bmHeight = bitmap->height;
    info.bmWidthBytes = bitmap->stride;
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(bitmap->bitsPerPixel);
    // Only DIB sections hand out their pixel memory; other bitmaps report null bits.
    info.bmBits = bitmap->dibSection ? const_cast<BYTE*>(bitmap->bits.data()) : nullptr;
    std::memcpy(buffer, &info, sizeof(info));
    return static_cast<int>(sizeof(BITMAP));
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Dc* object = FindDc(S(), dc);
    if (!object) return nullptr;
    switch (type) {
        case OBJ_PEN:
            return object->pen;
        case OBJ_BRUSH:
            return object->brush;
        case OBJ_FONT:
            return object->font;
        case OBJ_BITMAP:
            return object->bitmap;
        // An unknown type or DC handle gives null rather than an error.
        default:
            return nullptr;
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    using namespace desktop::detail;
    auto lock = Lock();
    auto kind = S().handles.KindOf(object);
    if (!kind) return 0;
    switch (*kind) {
        case Kind::Pen:
            return OBJ_PEN;
        case Kind::Brush:
            return OBJ_BRUSH;
        case Kind::Font:
            return OBJ_FONT;
        case Kind::Bitmap:
            return OBJ_BITMAP;
        default:
            return 0;
    }
}

// Every pen draws one pixel wide, whatever width it is given.
HPEN CreatePen(int style, int, COLORREF color) {
    using namespace desktop::detail;
    // Any other style fails with null.
    if (style != PS_SOLID && style != PS_NULL) return nullptr;
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    // The top byte is cleared, so the stored colour is always a plain 0x00BBGGRR value.
    pen->color = color & 0xFFFFFF;
    auto lock = Lock();
    return static_cast<HPEN>(S().handles.Add(Kind::Pen, std::move(pen), "CreatePen"));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    using namespace desktop::detail;
    auto brush = std::make_unique<Brush>();
    brush->color = color & 0xFFFFFF;
    auto lock = Lock();
    return static_cast<HBRUSH>(S().handles.Add(Kind::Brush, std::move(brush), "CreateSolidBrush"));
}

}  // namespace win
