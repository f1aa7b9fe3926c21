/*
 * Wraps device-context handles in CDC objects. A CDC either borrows a handle through Attach or
 * owns one made by CreateCompatibleDC, which DeleteDC and the destructor release. CPaintDC and
 * CClientDC hold their handle for their own lifetime, through BeginPaint and EndPaint or GetDC and
 * ReleaseDC. FromHandle keeps one reusable wrapper per handle in a process-wide map. The
 * SelectObject members select into both the output and the attribute DC and return the previous
 * object as a wrapper.
 */
#include "ui/dc.h"

#include <map>
#include <memory>
#include <mutex>

#include "ui/wnd.h"

namespace ui {

const CRuntimeClass* CDC::GetThisClass() {
    // The root of the runtime-class chain, with no base.
    static const CRuntimeClass info{"CDC", nullptr};
    return &info;
}

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)

CDC::~CDC() {
    if (owned_) DeleteDC();
}

bool CDC::Attach(win::HDC dc) {
    if (!dc) return false;
    // Attach never sets owned_, so the destructor does not delete a borrowed handle.
    m_hDC = m_hAttribDC = dc;
    return true;
}

win::HDC CDC::Detach() {
    win::HDC dc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    // Clearing owned_ leaves the handle's release to the caller.
    owned_ = false;
    return dc;
}

CDC* CDC::FromHandle(win::HDC dc) {
    static std::mutex mutex;
    // Never destroyed, and owning nothing; a handle's wrapper is reused.
    static auto* wrappers = new std::map<win::HDC, std::unique_ptr<CDC>>;
    if (!dc) return nullptr;
    std::lock_guard lock(mutex);
    // A DC that is gone answers no capability: its wrapper goes.
    if (wrappers->size() >= 64 && !wrappers->count(dc))
        std::erase_if(*wrappers, [](const auto& entry) {
            // Pruning runs only once the map holds at least 64 wrappers and the handle is new to
            // it; each entry present is then probed.
            return win::GetDeviceCaps(entry.first, win::BITSPIXEL) == 0;
        });
    // operator[] inserts an empty slot for a new handle, which the next line fills. Both handles
    // are set on every call, because a reused wrapper may have been detached since.
    auto& wrapper = (*wrappers)[dc];
    if (!wrapper) wrapper = std::make_unique<CDC>();
    wrapper->m_hDC = wrapper->m_hAttribDC = dc;
    return wrapper.get();
}

bool CDC::CreateCompatibleDC(CDC* dc) {
    win::HDC made = win::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    if (!made) return false;
    // An owned DC is deleted before the new one replaces it; a borrowed handle is only
    // overwritten.
    if (owned_) DeleteDC();
    Attach(made);
    owned_ = true;
    return true;
}

bool CDC::DeleteDC() {
    if (!m_hDC) return false;
    // Detach clears the members first, so the object is empty even when DeleteDC fails.
    return win::DeleteDC(Detach()) != win::FALSE;
}

win::HGDIOBJ CDC::Select(win::HGDIOBJ object) {
    if (!object) return nullptr;
    // When the attribute DC differs from the output DC the object goes into both, but only the
    // output DC's previous object is returned.
    if (m_hAttribDC && m_hAttribDC != m_hDC) win::SelectObject(m_hAttribDC, object);
    return m_hDC ? win::SelectObject(m_hDC, object) : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    // A null object selects nothing, and a null handle goes to FromHandle.
    return CGdiObject::FromHandle(Select(object ? object->m_hObject : nullptr));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return CBitmap::FromHandle(
        static_cast<win::HBITMAP>(Select(bitmap ? bitmap->m_hObject : nullptr)));
}

CFont* CDC::SelectObject(CFont* font) {
    return CFont::FromHandle(static_cast<win::HFONT>(Select(font ? font->m_hObject : nullptr)));
}

CPen* CDC::SelectObject(CPen* pen) {
    return CPen::FromHandle(static_cast<win::HPEN>(Select(pen ? pen->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return CBrush::FromHandle(static_cast<win::HBRUSH>(Select(brush ? brush->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectStockObject(int index) {
    return CGdiObject::FromHandle(Select(win::GetStockObject(index)));
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                 win::DWORD rop) {
    return win::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX,
                       sourceY, rop) != win::FALSE;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, win::DWORD rop) {
    return win::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX,
                           sourceY, sourceWidth, sourceHeight, rop) != win::FALSE;
}

int CDC::SetStretchBltMode(int mode) {
    return win::SetStretchBltMode(m_hDC, mode);
}

int CDC::SetBkMode(int mode) {
    return win::SetBkMode(m_hDC, mode);
}

win::COLORREF CDC::SetBkColor(win::COLORREF color) {
    return win::SetBkColor(m_hDC, color);
}

win::COLORREF CDC::SetTextColor(win::COLORREF color) {
    return win::SetTextColor(m_hDC, color);
}

int CDC::DrawText(const char* text, int count, win::RECT* rect, win::UINT format) {
    return win::DrawTextA(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, win::RECT* rect, win::UINT format) {
    return DrawText(text.c_str(), text.GetLength(), rect, format);
}

bool CDC::TextOut(int x, int y, const CString& text) {
    return win::TextOutA(m_hDC, x, y, text.c_str(), text.GetLength()) != win::FALSE;
}

bool CDC::DrawIcon(int x, int y, win::HICON icon) {
    return win::DrawIcon(m_hDC, x, y, icon) != win::FALSE;
}

bool CDC::DrawIcon(win::POINT point, win::HICON icon) {
    return DrawIcon(point.x, point.y, icon);
}

void CDC::FillSolidRect(const win::RECT* rect, win::COLORREF color) {
    if (!rect) return;
    // A brush is made for each call and deleted as soon as the rectangle is filled.
    win::HBRUSH brush = win::CreateSolidBrush(color);
    win::FillRect(m_hDC, rect, brush);
    win::DeleteObject(brush);
}

win::COLORREF CDC::GetPixel(int x, int y) const {
    return win::GetPixel(m_hDC, x, y);
}

int CDC::GetDeviceCaps(int index) const {
    return win::GetDeviceCaps(m_hAttribDC, index);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    // With no window nothing is attached, and m_hDC stays null.
    if (m_hWnd) Attach(win::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    if (m_ps.hdc) win::EndPaint(m_hWnd, &m_ps);
    // Detach leaves owned_ false, so the base destructor deletes nothing.
    Detach();
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    if (m_hWnd) Attach(win::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    // A handle is released only when GetDC gave one.
    if (win::HDC dc = Detach()) win::ReleaseDC(m_hWnd, dc);
}

}  // namespace ui
