/*
 * Implements the owner-drawn picture button. LoadBitmaps installs the four faces. DrawItem picks
 * one through ChooseFace from the item's pressed and disabled states and the hover flag, then
 * blits it through a memory DC. Hover is tracked by capturing the mouse on the first move over the
 * button and giving the capture up once the pointer is over another window. Losing the focus or
 * the capture repaints the button. PreSubclassWindow forces the owner-draw style and loads the
 * hand cursor that OnSetCursor shows.
 */
#include "app/bitmap_btn.h"

#include "toolkit/gdi_handles.h"

// For example, selected and disabled together give kPressed, and hover with disabled gives kHover.
ButtonFace ChooseFace(bool selected, bool hover, bool disabled) {
    if (selected) return ButtonFace::kPressed;
    if (hover) return ButtonFace::kHover;
    if (disabled) return ButtonFace::kDisabled;
    return ButtonFace::kNormal;
}

BEGIN_MESSAGE_MAP(CBitmapBtn, ui::CButton)
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CBitmapBtn::~CBitmapBtn() {
    // A copy of the system's cursor is ours to give back.
    if (m_handCursor) win::DestroyCursor(m_handCursor);
}

void CBitmapBtn::LoadBitmaps(const ButtonFaces& faces) {
    // The old handles are freed first, so calling LoadBitmaps again replaces the faces instead of
    // leaving them loaded.
    m_normalFace.DeleteObject();
    m_hoverFace.DeleteObject();
    m_pressedFace.DeleteObject();
    m_disabledFace.DeleteObject();
    m_normalFace.LoadBitmap(faces.normal);
    m_hoverFace.LoadBitmap(faces.hover);
    m_pressedFace.LoadBitmap(faces.pressed);
    m_disabledFace.LoadBitmap(faces.disabled);
    m_hover = false;
    // Another window's capture (a button being pressed elsewhere) is not ours to end.
    if (HoldsCapture()) ReleaseCapture();
}

const ui::CBitmap& CBitmapBtn::Face(ButtonFace face) const {
    switch (face) {
        case ButtonFace::kPressed:
            return m_pressedFace;
        case ButtonFace::kHover:
            return m_hoverFace;
        case ButtonFace::kDisabled:
            return m_disabledFace;
        case ButtonFace::kNormal:
            break;
    }
    // kNormal, and any value outside the enum, fall through to the normal face.
    return m_normalFace;
}

void CBitmapBtn::DrawItem(win::DRAWITEMSTRUCT* item) {
    const ButtonFace face = ChooseFace((item->itemState & win::ODS_SELECTED) != 0, m_hover,
                                       (item->itemState & win::ODS_DISABLED) != 0);
    // When no memory DC can be made, nothing is drawn for this paint.
    const MemoryDC memory(item->hDC);
    if (!memory) return;
    // Holds the chosen face selected into the memory DC while BitBlt copies it.
    const ObjectSelection selected(memory.get(), Face(face).GetSafeHandle());
    win::RECT client;
    GetClientRect(&client);
    // Copies a client-sized block from the face's top-left corner, unscaled, onto the button's DC.
    win::BitBlt(item->hDC, 0, 0, client.right - client.left, client.bottom - client.top,
                memory.get(), 0, 0, win::SRCCOPY);
}

bool CBitmapBtn::LoadHandCursor() {
    // A second call keeps the first copy and makes no new one.
    if (m_handCursor) return true;
    const win::HCURSOR hand = win::LoadCursorA(nullptr, win::IDC_HAND);
    // The copy belongs to this button and the destructor destroys it; the shared system cursor
    // itself is never destroyed.
    if (hand) m_handCursor = win::CopyIcon(hand);
    return m_handCursor != nullptr;
}

void CBitmapBtn::PreSubclassWindow() {
    // The low word holds the control-specific style bits. BS_OWNERDRAW is ORed in so that Windows
    // calls DrawItem, and TRUE redraws the button.
    SendMessage(win::BM_SETSTYLE, (GetStyle() & 0xFFFF) | win::BS_OWNERDRAW, win::TRUE);
    ui::CButton::PreSubclassWindow();
    // The Tab key skips the command buttons.
    ModifyStyle(win::WS_TABSTOP, 0);
    LoadHandCursor();
}

bool CBitmapBtn::HoldsCapture() const {
    const ui::CWnd* capture = GetCapture();
    // Both handles are compared, so a button with no window never counts as holding the capture.
    return capture && m_hWnd && capture->m_hWnd == m_hWnd;
}

void CBitmapBtn::OnMouseMove(win::UINT flags, ui::CPoint point) {
    ui::CButton::OnMouseMove(flags, point);
    const bool primaryHeld = (flags & win::MK_LBUTTON) != 0;
    // Dragging onto a button does not light it.
    if (primaryHeld && !m_hover) return;
    // On the first move over the button it lights up and takes the capture, so that later moves
    // that leave the button still arrive here. This happens only when some window is active and
    // the button has an owner or a parent.
    if (!HoldsCapture() && GetActiveWindow() && (GetOwner() || GetParent())) {
        m_hover = true;
        SetCapture();
        Invalidate();
        return;
    }
    // The point is in client coordinates; WindowFromPoint needs screen coordinates.
    win::POINT screen{point.x, point.y};
    ClientToScreen(&screen);
    const ui::CWnd* under = WindowFromPoint(screen);
    // While the pointer is still over this button, or over no window at all, the button stays lit
    // and keeps the capture.
    if (!under || under->m_hWnd == m_hWnd) return;
    if (m_hover) {
        m_hover = false;
        Invalidate();
    }
    // While the primary button is held, the capture is kept so that the press can still finish on
    // this button.
    if (!primaryHeld) ReleaseCapture();
}

void CBitmapBtn::OnKillFocus(ui::CWnd* newFocus) {
    ui::CButton::OnKillFocus(newFocus);
    m_hover = false;
    Invalidate();
}

void CBitmapBtn::OnCaptureChanged(ui::CWnd* window) {
    // The button is repainted here only when it was lit.
    if (m_hover) {
        ReleaseCapture();
        Invalidate();
    }
    ui::CButton::OnCaptureChanged(window);
}

win::BOOL CBitmapBtn::OnEraseBkgnd(ui::CDC*) {
    // Leaves the background unerased; the face blit in DrawItem paints over the client area.
    return win::FALSE;
}

win::BOOL CBitmapBtn::OnSetCursor(ui::CWnd*, win::UINT, win::UINT) {
    // FALSE leaves the choice of cursor to default handling.
    if (!m_handCursor) return win::FALSE;
    win::SetCursor(m_handCursor);
    return win::TRUE;
}
