/*
 * Implements the owning GDI wrappers and their FromHandle lookups. Every Create and Load call
 * passes its new handle to Attach. When the platform call fails it yields null, so Attach returns
 * false and the wrapper keeps its old object. FromHandle uses one table per wrapper type, mapping
 * a handle to a non-owning wrapper, and returns the same wrapper for repeated calls with the same
 * handle.
 */
#include "ui/gdi_objects.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "ui/dc.h"

namespace ui {

namespace {

// Temporary wrappers by handle. They own nothing; wrappers of objects that are gone are
// dropped once the table grows.
template <class T>
T* Temporary(win::HGDIOBJ handle) {
    // Each instantiation has its own mutex and map, so the same handle asked for as a CBitmap and
    // as a CGdiObject gets two different wrappers.
    static std::mutex mutex;
    // Never destroyed: at exit the wrappers must not delete what they do not own.
    static auto* wrappers = new std::map<win::HGDIOBJ, std::unique_ptr<T>>;
    // Null is never stored; asking for null gives null.
    if (!handle) return nullptr;
    std::lock_guard lock(mutex);
    if (auto found = wrappers->find(handle); found != wrappers->end()) return found->second.get();
    // At 64 entries, the wrappers whose handle the platform no longer knows (object type 0) are
    // dropped. Live entries stay, so the table can still grow past 64.
    if (wrappers->size() >= 64) {
        std::erase_if(*wrappers, [](auto& entry) {
            if (win::GetObjectType(entry.first) != 0) return false;
            // Detach first, so destroying the wrapper deletes nothing.
            entry.second->Detach();
            return true;
        });
    }
    auto& wrapper = (*wrappers)[handle];
    wrapper = std::make_unique<T>();
    wrapper->m_hObject = handle;
    return wrapper.get();
}

}  // namespace

bool CGdiObject::Attach(win::HGDIOBJ object) {
    if (!object) return false;
    // The old object is deleted only once the new handle is known not to be null.
    DeleteObject();
    m_hObject = object;
    return true;
}

win::HGDIOBJ CGdiObject::Detach() {
    win::HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

bool CGdiObject::DeleteObject() {
    if (!m_hObject) return false;
    // Detach clears the member before the delete, so the wrapper never keeps a deleted handle,
    // even when the platform refuses.
    return win::DeleteObject(Detach()) != win::FALSE;
}

CGdiObject* CGdiObject::FromHandle(win::HGDIOBJ object) {
    return Temporary<CGdiObject>(object);
}

bool CBitmap::LoadBitmap(win::UINT id) {
    // MAKEINTRESOURCEA takes only the low 16 bits of the id.
    return Attach(win::LoadBitmapA(win::GetModuleHandleA(nullptr),
                                   win::MAKEINTRESOURCEA(static_cast<win::WORD>(id))));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(win::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

bool CBitmap::CreateBitmap(int width, int height, win::UINT planes, win::UINT bitsPerPixel,
                           const void* bits) {
    return Attach(win::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

int CBitmap::GetBitmap(win::BITMAP* info) const {
    // Returns the number of bytes written to info, or 0 on failure.
    return win::GetObjectA(m_hObject, sizeof(win::BITMAP), info);
}

CBitmap* CBitmap::FromHandle(win::HBITMAP bitmap) {
    return Temporary<CBitmap>(bitmap);
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       win::BYTE italic, win::BYTE underline, win::BYTE strikeOut,
                       win::BYTE charSet, win::BYTE outPrecision, win::BYTE clipPrecision,
                       win::BYTE quality, win::BYTE pitchAndFamily, const char* faceName) {
    return Attach(win::CreateFontA(height, width, escapement, orientation, weight, italic,
                                   underline, strikeOut, charSet, outPrecision, clipPrecision,
                                   quality, pitchAndFamily, faceName));
}

bool CFont::CreateFontIndirect(const win::LOGFONTA* font) {
    return Attach(win::CreateFontIndirectA(font));
}

bool CFont::CreatePointFont(int tenthsOfPoint, const char* faceName) {
    win::LOGFONTA font;
    // Tenths of a point to pixels at a fixed 96 dots per inch: 90 (9 points) gives -MulDiv(90, 96,
    // 720) = -12.
    font.lfHeight = -win::MulDiv(tenthsOfPoint, 96, 720);
    if (faceName) std::strncpy(font.lfFaceName, faceName, win::LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

CFont* CFont::FromHandle(win::HFONT font) {
    return Temporary<CFont>(font);
}

bool CPen::CreatePen(int style, int width, win::COLORREF color) {
    return Attach(win::CreatePen(style, width, color));
}

CPen* CPen::FromHandle(win::HPEN pen) {
    return Temporary<CPen>(pen);
}

bool CBrush::CreateSolidBrush(win::COLORREF color) {
    return Attach(win::CreateSolidBrush(color));
}

CBrush* CBrush::FromHandle(win::HBRUSH brush) {
    return Temporary<CBrush>(brush);
}

}  // namespace ui
