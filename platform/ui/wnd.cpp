/*
 * Binds CWnd objects to window handles and routes each bound window's messages through them. A
 * process-wide table maps handles to bound objects, and FromHandle hands out owned temporary
 * wrappers for handles nothing is bound to. RoutedWindowProc finds the object, or binds the one
 * CreateBound recorded on this thread, then calls WindowProc. WindowProc tries OnWndMsg and falls
 * back to DefWindowProc, which is the saved procedure of a subclassed window or else the platform
 * default. HandlingScope keeps the message being handled per thread so Default() can pass it on,
 * and WM_NCDESTROY detaches the object and calls PostNcDestroy.
 */
#include "ui/wnd.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "ui/data_exchange.h"

namespace ui {

// The objects bound to windows, the temporary ones, and the window being made on this thread.
struct WindowBinding {
    // Guards both maps; each access holds it only for its own lookup or change.
    std::mutex mutex;
    // Not owning: entries come from Attach and go with Detach.
    std::map<win::HWND, CWnd*> bound;
    // Owns the wrappers FromHandle makes; one is freed only when a later FromHandle call finds its
    // window gone.
    std::map<win::HWND, std::unique_ptr<CWnd>> temporary;

    static WindowBinding& Get() {
        // Never destroyed: windows may outlive the statics of the program.
        static auto* binding = new WindowBinding;
        return *binding;
    }
    // Set by CreateBound around CreateWindowExA and taken by the first message RoutedWindowProc
    // gets for a window no object is bound to.
    static CWnd*& Creating() {
        thread_local CWnd* creating = nullptr;
        return creating;
    }
    static CWnd* MakeTemporary() {
        auto* wnd = new CWnd;
        // Makes the destructor return at once, so freeing the wrapper never destroys or
        // unsubclasses the window.
        wnd->temporary_ = true;
        return wnd;
    }
};

namespace {

struct CurrentMessage {
    win::UINT message = 0;
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
};

CurrentMessage& Current() {
    // Zero until the first handled message, and restored to that outside any handler.
    thread_local CurrentMessage current;
    return current;
}

// Keeps the message being handled for Default() and restores the outer one afterwards.
class HandlingScope {
  public:
    // Saves the outer message, so a handler that sends another message gets its own message back
    // for Default() once the nested one is done.
    HandlingScope(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) : saved_(Current()) {
        Current() = {message, wParam, lParam};
    }
    ~HandlingScope() { Current() = saved_; }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

  private:
    CurrentMessage saved_;
};

// Replaces any earlier binding of the same handle.
void Bind(win::HWND window, CWnd* wnd) {
    WindowBinding& binding = WindowBinding::Get();
    std::lock_guard lock(binding.mutex);
    // A temporary wrapper handed out before stays valid until its window goes.
    binding.bound[window] = wnd;
}

void Unbind(win::HWND window) {
    WindowBinding& binding = WindowBinding::Get();
    std::lock_guard lock(binding.mutex);
    binding.bound.erase(window);
}

}  // namespace

// Built with the private constructor: the place value is stored as the handle, which SetWindowPos
// passes on as insertAfter, and temporary_ keeps their destructor from touching a window.
const CWnd CWnd::wndTop(0);
const CWnd CWnd::wndBottom(1);
const CWnd CWnd::wndTopMost(-1);
const CWnd CWnd::wndNoTopMost(-2);

CWnd::CWnd(win::LONG_PTR place) : m_hWnd(reinterpret_cast<win::HWND>(place)), temporary_(true) {}

CWnd::~CWnd() {
    // Temporary wrappers and objects with no window own nothing.
    if (temporary_ || !m_hWnd) return;
    if (created_) {
        // When WM_NCDESTROY reaches RoutedWindowProc it detaches, leaving m_hWnd null; the check
        // below covers the case where it did not. Because this runs in CWnd's destructor, messages
        // sent meanwhile reach CWnd's versions of the virtual functions.
        DestroyWindow();
    } else if (m_pfnSuper) {
        // Gives the window back its own procedure; Detach happens inside.
        UnsubclassWindow();
    }
    if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(win::HWND window) {
    WindowBinding& binding = WindowBinding::Get();
    std::lock_guard lock(binding.mutex);
    auto found = binding.bound.find(window);
    return found == binding.bound.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(win::HWND window) {
    if (!window) return nullptr;
    // A bound object wins over any temporary wrapper made earlier for the same handle.
    if (CWnd* bound = FromHandlePermanent(window)) return bound;
    // FromHandlePermanent has already released the lock; std::mutex is not recursive, so it is
    // taken again here.
    WindowBinding& binding = WindowBinding::Get();
    std::lock_guard lock(binding.mutex);
    // Inserts an empty entry on first use, which the code below fills.
    auto& wrapper = binding.temporary[window];
    if (!wrapper) {
        // Wrappers of windows that are gone are dropped as new ones come.
        std::erase_if(binding.temporary, [](const auto& entry) {
            // entry.second is null only for the entry just inserted, which must survive the sweep.
            return entry.second && !win::IsWindow(entry.first);
        });
        wrapper.reset(WindowBinding::MakeTemporary());
        wrapper->m_hWnd = window;
    }
    return wrapper.get();
}

bool CWnd::Attach(win::HWND window) {
    // Fails for a null handle and for an object already attached; another object attaching the
    // same handle replaces the binding.
    if (!window || m_hWnd) return false;
    m_hWnd = window;
    Bind(window, this);
    return true;
}

win::HWND CWnd::Detach() {
    win::HWND window = m_hWnd;
    if (window) Unbind(window);
    m_hWnd = nullptr;
    // Clearing these means the destructor neither destroys the window nor restores its procedure.
    // A window still on RoutedWindowProc then gets DefWindowProcA for its messages.
    created_ = false;
    m_pfnSuper = nullptr;
    return window;
}

bool CWnd::SubclassWindow(win::HWND window) {
    if (!window || !win::IsWindow(window) || !Attach(window)) return false;
    // Runs once the object is attached and before the procedure is replaced, so messages do not
    // yet come through the object.
    PreSubclassWindow();
    auto previous = reinterpret_cast<win::WNDPROC>(win::SetWindowLongPtrA(
        window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&RoutedWindowProc)));
    // A window already on RoutedWindowProc, such as one made through CreateBound, keeps a null
    // m_pfnSuper; saving it would make DefWindowProc call back into the routing.
    if (previous != &RoutedWindowProc) m_pfnSuper = previous;
    return true;
}

bool CWnd::SubclassDlgItem(win::UINT id, CWnd* parent) {
    if (!parent) return false;
    // A missing item gives a null handle, and SubclassWindow then returns false.
    return SubclassWindow(win::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

win::HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    // Only when a previous procedure was saved; Detach then clears m_pfnSuper.
    if (m_pfnSuper)
        win::SetWindowLongPtrA(m_hWnd, win::GWLP_WNDPROC,
                               reinterpret_cast<win::LONG_PTR>(m_pfnSuper));
    return Detach();
}

bool CWnd::DestroyWindow() {
    if (!m_hWnd) return false;
    // Does not detach by itself; that happens when WM_NCDESTROY passes through RoutedWindowProc.
    return win::DestroyWindow(m_hWnd) != win::FALSE;
}

win::HWND CWnd::CreateBound(win::DWORD exStyle, const char* className, const char* title,
                            win::DWORD style, int x, int y, int width, int height,
                            win::HWND parent) {
    // Set before the call because messages arrive during creation, before the handle is returned.
    WindowBinding::Creating() = this;
    win::HWND window = win::CreateWindowExA(exStyle, className, title, style, x, y, width, height,
                                            parent, nullptr, nullptr, nullptr);
    // Cleared in case no routed message took it, so a later, unrelated window does not bind to
    // this object.
    WindowBinding::Creating() = nullptr;
    // created_ marks only a window this object was actually bound to, which the destructor then
    // destroys.
    if (window && m_hWnd == window) created_ = true;
    return window;
}

win::LRESULT CWnd::RoutedWindowProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                    win::LPARAM lParam) {
    CWnd* wnd = FromHandlePermanent(window);
    if (!wnd) {
        CWnd*& creating = WindowBinding::Creating();
        // An unbound window with no object pending gets the platform default.
        if (!creating) return win::DefWindowProcA(window, message, wParam, lParam);
        // Exchanged for null so the recorded object binds one window only.
        wnd = std::exchange(creating, nullptr);
        wnd->Attach(window);
    }
    win::LRESULT result;
    {
        // The scope ends before the WM_NCDESTROY step, so Current() is already restored there.
        HandlingScope scope(message, wParam, lParam);
        result = wnd->WindowProc(message, wParam, lParam);
    }
    // Compares handles because the handler may have detached the object or attached it elsewhere.
    if (message == win::WM_NCDESTROY && wnd->m_hWnd == window) {
        wnd->Detach();
        // Last use of wnd in this call; nothing after it touches the object.
        wnd->PostNcDestroy();
    }
    return result;
}

win::LRESULT CWnd::WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    win::LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

bool CWnd::OnWndMsg(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT* result) {
    // Every WM_COMMAND goes to OnCommand with a result of 0; its return alone decides whether
    // DefWindowProc runs.
    if (message == win::WM_COMMAND) {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    // Map entries are tried before the WM_DRAWITEM step, so a parent's own entry for that message
    // keeps it from the control.
    if (const MessageMapEntry* entry = FindEntry(message, 0, 0)) {
        *result = entry->thunk(this, wParam, lParam);
        return true;
    }
    if (message == win::WM_DRAWITEM && lParam) {
        const auto* item = reinterpret_cast<const win::DRAWITEMSTRUCT*>(lParam);
        // Only a control with a bound object can take the message back; a handle with just a
        // temporary wrapper is skipped.
        if (CWnd* control = FromHandlePermanent(item->hwndItem))
            return control->OnChildNotify(message, wParam, lParam, result);
    }
    return false;
}

bool CWnd::OnChildNotify(win::UINT, win::WPARAM, win::LPARAM, win::LRESULT*) {
    return false;
}

bool CWnd::OnCommand(win::WPARAM wParam, win::LPARAM) {
    // Splits wParam as WM_COMMAND lays it out: the low word is the command id and the high word
    // the notification code.
    return OnCmdMsg(win::LOWORD(wParam), win::HIWORD(wParam));
}

win::LRESULT CWnd::Default() {
    // Outside any handler this is message 0 with zero parameters.
    const CurrentMessage& current = Current();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

win::LRESULT CWnd::DefWindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    // A subclassed window's saved procedure is called through CallWindowProcA.
    if (m_pfnSuper) return win::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return win::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(const char* text) {
    win::SetWindowTextA(m_hWnd, text ? text : "");
}

void CWnd::GetWindowText(CString& text) const {
    // One more than the length for the terminator; the length kept is the one GetWindowTextA
    // returns.
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLength()) + 1);
    int length = win::GetWindowTextA(m_hWnd, buffer.data(), static_cast<int>(buffer.size()));
    text.assign(buffer.data(), static_cast<std::size_t>(length));
}

int CWnd::GetWindowTextLength() const {
    return win::GetWindowTextLengthA(m_hWnd);
}

win::DWORD CWnd::GetStyle() const {
    return static_cast<win::DWORD>(win::GetWindowLongA(m_hWnd, win::GWL_STYLE));
}

win::DWORD CWnd::GetExStyle() const {
    return static_cast<win::DWORD>(win::GetWindowLongA(m_hWnd, win::GWL_EXSTYLE));
}

bool CWnd::ModifyStyle(win::DWORD remove, win::DWORD add, win::UINT flags) {
    win::DWORD style = GetStyle();
    // Clears first, then sets: style 0b0011 with remove 0b0010 and add 0b0100 gives 0b0101.
    win::DWORD changed = (style & ~remove) | add;
    // Also false when nothing would change, and then no style is written.
    if (!m_hWnd || changed == style) return false;
    win::SetWindowLongA(m_hWnd, win::GWL_STYLE, static_cast<win::LONG>(changed));
    // Nonzero flags make SetWindowPos apply the new style without moving, sizing, reordering or
    // activating the window.
    if (flags)
        win::SetWindowPos(
            m_hWnd, nullptr, 0, 0, 0, 0,
            flags | win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    return true;
}

int CWnd::GetDlgCtrlID() const {
    return win::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int id) const {
    // Unbound items come back as temporary wrappers, which stay valid until a later FromHandle
    // call finds their windows gone.
    return FromHandle(win::GetDlgItem(m_hWnd, id));
}

void CWnd::SetDlgItemText(int id, const char* text) {
    win::SetWindowTextA(win::GetDlgItem(m_hWnd, id), text ? text : "");
}

void CWnd::CheckDlgButton(int id, win::UINT check) {
    win::SendMessageA(win::GetDlgItem(m_hWnd, id), win::BM_SETCHECK, check, 0);
}

win::UINT CWnd::IsDlgButtonChecked(int id) const {
    return static_cast<win::UINT>(
        win::SendMessageA(win::GetDlgItem(m_hWnd, id), win::BM_GETCHECK, 0, 0));
}

void CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(win::GetParent(m_hWnd));
}

CWnd* CWnd::GetOwner() const {
    return FromHandle(win::GetParent(m_hWnd));
}

bool CWnd::IsWindowVisible() const {
    return win::IsWindowVisible(m_hWnd) != win::FALSE;
}

bool CWnd::IsWindowEnabled() const {
    return win::IsWindowEnabled(m_hWnd) != win::FALSE;
}

bool CWnd::IsIconic() const {
    return win::IsIconic(m_hWnd) != win::FALSE;
}

bool CWnd::EnableWindow(bool enable) {
    return win::EnableWindow(m_hWnd, enable ? win::TRUE : win::FALSE) != win::FALSE;
}

bool CWnd::ShowWindow(int command) {
    return win::ShowWindow(m_hWnd, command) != win::FALSE;
}

win::HICON CWnd::SetIcon(win::HICON icon, bool bigIcon) {
    return reinterpret_cast<win::HICON>(SendMessage(win::WM_SETICON,
                                                    bigIcon ? win::ICON_BIG : win::ICON_SMALL,
                                                    reinterpret_cast<win::LPARAM>(icon)));
}

win::HICON CWnd::GetIcon(bool bigIcon) const {
    return reinterpret_cast<win::HICON>(
        win::SendMessageA(m_hWnd, win::WM_GETICON, bigIcon ? win::ICON_BIG : win::ICON_SMALL, 0));
}

void CWnd::SetFont(CFont* font, bool redraw) {
    SendMessage(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font ? font->m_hObject : nullptr),
                redraw ? win::TRUE : win::FALSE);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(
        reinterpret_cast<win::HFONT>(win::SendMessageA(m_hWnd, win::WM_GETFONT, 0, 0)));
}

void CWnd::GetWindowRect(win::RECT* rect) const {
    win::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(win::RECT* rect) const {
    win::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(win::POINT* point) const {
    win::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(win::RECT* rect) const {
    if (!rect) return;
    // Treats left/top and right/bottom as two POINTs, relying on RECT's field order.
    win::ClientToScreen(m_hWnd, reinterpret_cast<win::POINT*>(&rect->left));
    win::ClientToScreen(m_hWnd, reinterpret_cast<win::POINT*>(&rect->right));
}

void CWnd::ScreenToClient(win::POINT* point) const {
    win::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(win::RECT* rect) const {
    if (!rect) return;
    win::ScreenToClient(m_hWnd, reinterpret_cast<win::POINT*>(&rect->left));
    win::ScreenToClient(m_hWnd, reinterpret_cast<win::POINT*>(&rect->right));
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    win::MoveWindow(m_hWnd, x, y, width, height, repaint ? win::TRUE : win::FALSE);
    // Invalidates the whole window as well as passing the repaint flag to the move.
    if (repaint) Invalidate();
}

void CWnd::MoveWindow(const win::RECT* rect, bool repaint) {
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                   repaint);
}

bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height,
                        win::UINT flags) {
    // insertAfter may be one of the sentinels, whose stored place value goes through as the
    // handle.
    return win::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width,
                             height, flags) != win::FALSE;
}

CDC* CWnd::GetDC() {
    return CDC::FromHandle(win::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc) {
    // A null DC is not released and gives 0.
    return dc ? win::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

void CWnd::Invalidate(bool erase) {
    win::InvalidateRect(m_hWnd, nullptr, erase ? win::TRUE : win::FALSE);
}

void CWnd::InvalidateRect(const win::RECT* rect, bool erase) {
    win::InvalidateRect(m_hWnd, rect, erase ? win::TRUE : win::FALSE);
}

void CWnd::UpdateWindow() {
    win::UpdateWindow(m_hWnd);
}

win::LRESULT CWnd::SendMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    return win::SendMessageA(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    return win::PostMessageA(m_hWnd, message, wParam, lParam) != win::FALSE;
}

win::UINT_PTR CWnd::SetTimer(win::UINT_PTR id, win::UINT elapse, win::TIMERPROC proc) {
    return win::SetTimer(m_hWnd, id, elapse, proc);
}

bool CWnd::KillTimer(win::UINT_PTR id) {
    return win::KillTimer(m_hWnd, id) != win::FALSE;
}

CWnd* CWnd::SetFocus() {
    return FromHandle(win::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(win::GetFocus());
}

bool CWnd::SetForegroundWindow() {
    return win::SetForegroundWindow(m_hWnd) != win::FALSE;
}

CWnd* CWnd::GetForegroundWindow() {
    return FromHandle(win::GetForegroundWindow());
}

// One desktop, one thread of windows: the active window is the foreground one.
CWnd* CWnd::GetActiveWindow() {
    return GetForegroundWindow();
}

CWnd* CWnd::SetCapture() {
    return FromHandle(win::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(win::GetCapture());
}

bool CWnd::ReleaseCapture() {
    return win::ReleaseCapture() != win::FALSE;
}

CWnd* CWnd::WindowFromPoint(win::POINT point) {
    return FromHandle(win::WindowFromPoint(point));
}

bool CWnd::UpdateData(bool saveAndValidate) {
    // Without a window there is nothing to exchange; otherwise the result is always true, since no
    // validation is done.
    if (!m_hWnd) return false;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// These defaults act on the message currently being handled, so each gives the platform's
// behaviour only when called while that same message is current.
void CWnd::OnTimer(win::UINT_PTR) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
win::BOOL CWnd::OnEraseBkgnd(CDC*) {
    // The forwarded message's result becomes the handler's return value.
    return static_cast<win::BOOL>(Default());
}
void CWnd::OnIconEraseBkgnd(CDC*) {
    Default();
}
void CWnd::OnSize(win::UINT, int, int) {
    Default();
}
void CWnd::OnSysCommand(win::UINT, win::LPARAM) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
win::HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<win::HCURSOR>(Default());
}
void CWnd::OnHScroll(win::UINT, win::UINT, CScrollBar*) {
    Default();
}
void CWnd::OnMouseMove(win::UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(win::UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(win::UINT, CPoint) {
    Default();
}
win::BOOL CWnd::OnSetCursor(CWnd*, win::UINT, win::UINT) {
    return static_cast<win::BOOL>(Default());
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}

namespace thunk {

// Thunk helpers turn message parameters into framework objects; a DC comes wrapped by
// CDC::FromHandle.
CDC* DcOf(win::WPARAM wParam) {
    return CDC::FromHandle(reinterpret_cast<win::HDC>(wParam));
}

CWnd* WndOf(win::UINT_PTR handle) {
    return CWnd::FromHandle(reinterpret_cast<win::HWND>(handle));
}

CScrollBar* ScrollBarOf(win::LPARAM handle) {
    // Only a bound object that is a CScrollBar comes back; an unbound handle or another type gives
    // null.
    return dynamic_cast<CScrollBar*>(
        CWnd::FromHandlePermanent(reinterpret_cast<win::HWND>(handle)));
}

}  // namespace thunk

}  // namespace ui
