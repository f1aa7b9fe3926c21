// The framework's device contexts. Output goes to m_hDC and queries read m_hAttribDC; both are
// public so that a derived DC may point them at a buffer for a while.
#pragma once

#include "ui/cstring.h"
#include "ui/gdi_objects.h"
#include "ui/runtime_class.h"
#include "win/win.h"

namespace ui {

class CWnd;

class CDC {
  public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    // A DC made by CreateCompatibleDC is deleted with the object.
    virtual ~CDC();

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    bool IsKindOf(const CRuntimeClass* type) const {
        return GetRuntimeClass()->IsDerivedFrom(type);
    }

    win::HDC m_hDC = nullptr;
    win::HDC m_hAttribDC = nullptr;

    operator win::HDC() const { return m_hDC; }
    win::HDC GetSafeHdc() const { return m_hDC; }
    bool Attach(win::HDC dc);
    win::HDC Detach();
    static CDC* FromHandle(win::HDC dc);

    bool CreateCompatibleDC(CDC* dc);
    bool DeleteDC();

    // Each returns the object that was selected before (a temporary wrapper).
    CGdiObject* SelectObject(CGdiObject* object);
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CGdiObject* SelectStockObject(int index);

    bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                win::DWORD rop);
    bool StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, win::DWORD rop);
    int SetStretchBltMode(int mode);
    int SetBkMode(int mode);
    win::COLORREF SetBkColor(win::COLORREF color);
    win::COLORREF SetTextColor(win::COLORREF color);
    int DrawText(const char* text, int count, win::RECT* rect, win::UINT format);
    int DrawText(const CString& text, win::RECT* rect, win::UINT format);
    bool TextOut(int x, int y, const CString& text);
    bool DrawIcon(int x, int y, win::HICON icon);
    bool DrawIcon(win::POINT point, win::HICON icon);
    void FillSolidRect(const win::RECT* rect, win::COLORREF color);
    win::COLORREF GetPixel(int x, int y) const;
    int GetDeviceCaps(int index) const;

  private:
    win::HGDIOBJ Select(win::HGDIOBJ object);
    bool owned_ = false;
};

// BeginPaint and EndPaint around the object's life.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    DECLARE_DYNAMIC(CPaintDC)
    win::PAINTSTRUCT m_ps;

  protected:
    win::HWND m_hWnd = nullptr;
};

// The client area of a window, outside painting.
class CClientDC : public CDC {
  public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;
    DECLARE_DYNAMIC(CClientDC)

  protected:
    win::HWND m_hWnd = nullptr;
};

}  // namespace ui
