// The framework's window: an object bound to a window handle, with a message map. Windows the
// framework creates (dialogs) and windows it subclasses (controls bound to members) send every
// message through the object's map; what the map does not handle, and what a handler passes on
// with Default(), goes to the window's own procedure.
#pragma once

#include "ui/cstring.h"
#include "ui/dc.h"
#include "ui/geometry.h"
#include "ui/message_map.h"
#include "win/win.h"

namespace ui {

class CDataExchange;

class CWnd : public CCmdTarget {
  public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // A window the object created is destroyed with it; a subclassed one is given back.
    ~CWnd() override;

    win::HWND m_hWnd = nullptr;

    // Z-order places for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    operator win::HWND() const { return m_hWnd; }
    win::HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to a window, or a temporary one that owns nothing.
    static CWnd* FromHandle(win::HWND window);
    // The bound object only; null for a window no object is bound to.
    static CWnd* FromHandlePermanent(win::HWND window);
    bool Attach(win::HWND window);
    win::HWND Detach();
    // Routes the window's messages through this object; PreSubclassWindow runs first.
    bool SubclassWindow(win::HWND window);
    bool SubclassDlgItem(win::UINT id, CWnd* parent);
    win::HWND UnsubclassWindow();
    virtual bool DestroyWindow();

    // Text, style and state.
    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    win::DWORD GetStyle() const;
    win::DWORD GetExStyle() const;
    bool ModifyStyle(win::DWORD remove, win::DWORD add, win::UINT flags = 0);
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const char* text);
    void CheckDlgButton(int id, win::UINT check);
    win::UINT IsDlgButtonChecked(int id) const;
    void GetDlgItemText(int id, CString& text) const;
    CWnd* GetParent() const;
    // A control's parent, or the window that owns a top-level one.
    CWnd* GetOwner() const;
    bool IsWindowVisible() const;
    bool IsWindowEnabled() const;
    bool IsIconic() const;
    bool EnableWindow(bool enable = true);
    bool ShowWindow(int command);
    win::HICON SetIcon(win::HICON icon, bool bigIcon);
    win::HICON GetIcon(bool bigIcon) const;
    void SetFont(CFont* font, bool redraw = true);
    CFont* GetFont() const;

    // Geometry.
    void GetWindowRect(win::RECT* rect) const;
    void GetClientRect(win::RECT* rect) const;
    void ClientToScreen(win::POINT* point) const;
    void ClientToScreen(win::RECT* rect) const;
    void ScreenToClient(win::POINT* point) const;
    void ScreenToClient(win::RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const win::RECT* rect, bool repaint = true);
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height,
                      win::UINT flags);

    // Painting. A DC from GetDC goes back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    void Invalidate(bool erase = true);
    void InvalidateRect(const win::RECT* rect, bool erase = true);
    void UpdateWindow();

    // Messages, timers, focus, mouse.
    win::LRESULT SendMessage(win::UINT message, win::WPARAM wParam = 0, win::LPARAM lParam = 0);
    bool PostMessage(win::UINT message, win::WPARAM wParam = 0, win::LPARAM lParam = 0);
    win::UINT_PTR SetTimer(win::UINT_PTR id, win::UINT elapse, win::TIMERPROC proc = nullptr);
    bool KillTimer(win::UINT_PTR id);
    CWnd* SetFocus();
    static CWnd* GetFocus();
    bool SetForegroundWindow();
    static CWnd* GetForegroundWindow();
    static CWnd* GetActiveWindow();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static bool ReleaseCapture();
    static CWnd* WindowFromPoint(win::POINT point);

    // Data exchange between controls and members.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange* dx);

    // The message being handled, to the window's own procedure.
    win::LRESULT Default();
    virtual win::LRESULT DefWindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    virtual win::LRESULT WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    // The map's handler for a message; false when there is none.
    virtual bool OnWndMsg(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                          win::LRESULT* result);
    // A message about this control that its parent passes back to it (WM_DRAWITEM).
    virtual bool OnChildNotify(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                               win::LRESULT* result);

    // The procedure of every window the framework routes.
    static win::LRESULT RoutedWindowProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                         win::LPARAM lParam);

  protected:
    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}
    virtual bool OnCommand(win::WPARAM wParam, win::LPARAM lParam);

    // Handlers with the platform's default behaviour, for the map entries of derived classes.
    void OnTimer(win::UINT_PTR id);
    void OnPaint();
    win::BOOL OnEraseBkgnd(CDC* dc);
    void OnIconEraseBkgnd(CDC* dc);
    void OnSize(win::UINT type, int width, int height);
    void OnSysCommand(win::UINT id, win::LPARAM lParam);
    void OnClose();
    void OnDestroy();
    win::HCURSOR OnQueryDragIcon();
    void OnHScroll(win::UINT code, win::UINT position, CScrollBar* scrollBar);
    void OnMouseMove(win::UINT flags, CPoint point);
    void OnLButtonDown(win::UINT flags, CPoint point);
    void OnLButtonUp(win::UINT flags, CPoint point);
    win::BOOL OnSetCursor(CWnd* window, win::UINT hitTest, win::UINT message);
    void OnKillFocus(CWnd* newFocus);
    void OnCaptureChanged(CWnd* window);

    // Windows the framework makes itself: the next window created on this thread binds to it.
    win::HWND CreateBound(win::DWORD exStyle, const char* className, const char* title,
                          win::DWORD style, int x, int y, int width, int height, win::HWND parent);

    win::WNDPROC m_pfnSuper = nullptr;  // the subclassed window's own procedure

  private:
    friend struct WindowBinding;
    explicit CWnd(win::LONG_PTR place);
    bool temporary_ = false;
    bool created_ = false;
};

// A scroll bar; trackbars report with WM_HSCROLL as scroll bars do.
class CScrollBar : public CWnd {};

}  // namespace ui
