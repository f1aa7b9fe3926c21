// The framework's owners of GDI objects: each deletes its object when it goes, unless the
// object was detached. FromHandle gives a temporary wrapper that owns nothing.
#pragma once

#include "win/win.h"

namespace ui {

class CDC;

class CGdiObject {
  public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() { DeleteObject(); }

    win::HGDIOBJ m_hObject = nullptr;

    win::HGDIOBJ GetSafeHandle() const { return m_hObject; }
    bool Attach(win::HGDIOBJ object);
    win::HGDIOBJ Detach();
    // Deletes the object; false when there is none or the platform refuses.
    bool DeleteObject();
    static CGdiObject* FromHandle(win::HGDIOBJ object);
};

class CBitmap : public CGdiObject {
  public:
    operator win::HBITMAP() const { return static_cast<win::HBITMAP>(m_hObject); }
    // From the program's resources by id.
    bool LoadBitmap(win::UINT id);
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    bool CreateBitmap(int width, int height, win::UINT planes, win::UINT bitsPerPixel,
                      const void* bits);
    int GetBitmap(win::BITMAP* info) const;
    static CBitmap* FromHandle(win::HBITMAP bitmap);
};

class CFont : public CGdiObject {
  public:
    operator win::HFONT() const { return static_cast<win::HFONT>(m_hObject); }
    bool CreateFont(int height, int width, int escapement, int orientation, int weight,
                    win::BYTE italic, win::BYTE underline, win::BYTE strikeOut, win::BYTE charSet,
                    win::BYTE outPrecision, win::BYTE clipPrecision, win::BYTE quality,
                    win::BYTE pitchAndFamily, const char* faceName);
    bool CreateFontIndirect(const win::LOGFONTA* font);
    // A size in tenths of a point at 96 dots per inch.
    bool CreatePointFont(int tenthsOfPoint, const char* faceName);
    static CFont* FromHandle(win::HFONT font);
};

class CPen : public CGdiObject {
  public:
    CPen() = default;
    CPen(int style, int width, win::COLORREF color) { CreatePen(style, width, color); }
    operator win::HPEN() const { return static_cast<win::HPEN>(m_hObject); }
    bool CreatePen(int style, int width, win::COLORREF color);
    static CPen* FromHandle(win::HPEN pen);
};

class CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(win::COLORREF color) { CreateSolidBrush(color); }
    operator win::HBRUSH() const { return static_cast<win::HBRUSH>(m_hObject); }
    bool CreateSolidBrush(win::COLORREF color);
    static CBrush* FromHandle(win::HBRUSH brush);
};

}  // namespace ui
