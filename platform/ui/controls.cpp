/*
 * Implements the control wrappers by sending each control its standard message through Ask and
 * casting the LRESULT to the member's return type. A button also draws itself when WM_DRAWITEM
 * comes back to it through OnChildNotify.
 */
#include "ui/controls.h"

#include <vector>

namespace ui {

namespace {

// Sends synchronously to the control's window; wParam and lParam default to 0 for messages that
// take no arguments.
win::LRESULT Ask(win::HWND control, win::UINT message, win::WPARAM wParam = 0,
                 win::LPARAM lParam = 0) {
    return win::SendMessageA(control, message, wParam, lParam);
}

}  // namespace

int CButton::GetCheck() const {
    return static_cast<int>(Ask(m_hWnd, win::BM_GETCHECK));
}

void CButton::SetCheck(int check) {
    Ask(m_hWnd, win::BM_SETCHECK, static_cast<win::WPARAM>(check));
}

win::UINT CButton::GetState() const {
    return static_cast<win::UINT>(Ask(m_hWnd, win::BM_GETSTATE));
}

void CButton::SetState(bool pushed) {
    Ask(m_hWnd, win::BM_SETSTATE, pushed ? win::TRUE : win::FALSE);
}

win::UINT CButton::GetButtonStyle() const {
    // Keeps only the low 16 bits of the window style, where the button-type bits sit; the WS_ bits
    // above them are dropped.
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(win::UINT style, bool redraw) {
    Ask(m_hWnd, win::BM_SETSTYLE, style, redraw ? win::TRUE : win::FALSE);
}

win::HICON CButton::SetIcon(win::HICON icon) {
    // BM_SETIMAGE answers with the image set before, which is returned here as the old icon.
    return reinterpret_cast<win::HICON>(
        Ask(m_hWnd, win::BM_SETIMAGE, win::IMAGE_ICON, reinterpret_cast<win::LPARAM>(icon)));
}

win::HICON CButton::GetIcon() const {
    return reinterpret_cast<win::HICON>(Ask(m_hWnd, win::BM_GETIMAGE, win::IMAGE_ICON));
}

void CButton::DrawItem(win::DRAWITEMSTRUCT*) {}

bool CButton::OnChildNotify(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                            win::LRESULT* result) {
    // Any other message, and a WM_DRAWITEM with no DRAWITEMSTRUCT, goes to the base handling.
    if (message != win::WM_DRAWITEM || !lParam)
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<win::DRAWITEMSTRUCT*>(lParam));
    *result = win::TRUE;
    return true;
}

win::HICON CStatic::SetIcon(win::HICON icon) {
    return reinterpret_cast<win::HICON>(
        Ask(m_hWnd, win::STM_SETICON, reinterpret_cast<win::WPARAM>(icon)));
}

win::HICON CStatic::GetIcon() const {
    return reinterpret_cast<win::HICON>(Ask(m_hWnd, win::STM_GETICON));
}

int CComboBox::GetCount() const {
    return static_cast<int>(Ask(m_hWnd, win::CB_GETCOUNT));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(Ask(m_hWnd, win::CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index) {
    // CB_SETCURSEL answers with the selected index, or CB_ERR when the index is -1 or out of
    // range.
    return static_cast<int>(Ask(m_hWnd, win::CB_SETCURSEL, static_cast<win::WPARAM>(index)));
}

int CComboBox::AddString(const char* text) {
    return static_cast<int>(Ask(m_hWnd, win::CB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(text)));
}

int CComboBox::InsertString(int index, const char* text) {
    return static_cast<int>(Ask(m_hWnd, win::CB_INSERTSTRING, static_cast<win::WPARAM>(index),
                                reinterpret_cast<win::LPARAM>(text)));
}

int CComboBox::DeleteString(win::UINT index) {
    return static_cast<int>(Ask(m_hWnd, win::CB_DELETESTRING, index));
}

void CComboBox::ResetContent() {
    Ask(m_hWnd, win::CB_RESETCONTENT);
}

void CComboBox::GetLBText(int index, CString& text) const {
    text.Empty();
    auto length = Ask(m_hWnd, win::CB_GETLBTEXTLEN, static_cast<win::WPARAM>(index));
    // CB_GETLBTEXTLEN answers CB_ERR (-1) for an index out of range, and the text is then left
    // empty.
    if (length < 0) return;
    // One byte more than the length, for the terminator that CB_GETLBTEXT writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    Ask(m_hWnd, win::CB_GETLBTEXT, static_cast<win::WPARAM>(index),
        reinterpret_cast<win::LPARAM>(buffer.data()));
    // Exactly length bytes are taken, so the terminator is not copied into the string.
    text.assign(buffer.data(), static_cast<std::size_t>(length));
}

void CComboBox::ShowDropDown(bool show) {
    Ask(m_hWnd, win::CB_SHOWDROPDOWN, show ? win::TRUE : win::FALSE);
}

bool CComboBox::GetDroppedState() const {
    return Ask(m_hWnd, win::CB_GETDROPPEDSTATE) != 0;
}

int CSliderCtrl::GetPos() const {
    return static_cast<int>(Ask(m_hWnd, win::TBM_GETPOS));
}

void CSliderCtrl::SetPos(int position) {
    // TRUE in wParam asks the trackbar to redraw at the new position.
    Ask(m_hWnd, win::TBM_SETPOS, win::TRUE, position);
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw) {
    // The minimum is set without a redraw; only the second message honours redraw, so one repaint
    // covers both ends.
    Ask(m_hWnd, win::TBM_SETRANGEMIN, win::FALSE, minimum);
    Ask(m_hWnd, win::TBM_SETRANGEMAX, redraw ? win::TRUE : win::FALSE, maximum);
}

void CSliderCtrl::GetRange(int& minimum, int& maximum) const {
    minimum = GetRangeMin();
    maximum = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const {
    return static_cast<int>(Ask(m_hWnd, win::TBM_GETRANGEMIN));
}

int CSliderCtrl::GetRangeMax() const {
    return static_cast<int>(Ask(m_hWnd, win::TBM_GETRANGEMAX));
}

void CSliderCtrl::SetTicFreq(int frequency) {
    Ask(m_hWnd, win::TBM_SETTICFREQ, static_cast<win::WPARAM>(frequency));
}

int CSliderCtrl::SetPageSize(int size) {
    // Returns the previous page size, as TBM_SETPAGESIZE answers.
    return static_cast<int>(Ask(m_hWnd, win::TBM_SETPAGESIZE, 0, size));
}

int CSliderCtrl::SetLineSize(int size) {
    return static_cast<int>(Ask(m_hWnd, win::TBM_SETLINESIZE, 0, size));
}

}  // namespace ui
