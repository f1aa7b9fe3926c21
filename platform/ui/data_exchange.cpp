/*
 * Moves values between a dialog's controls and its members in the direction m_bSaveAndValidate
 * chooses: true reads the controls into the members, false writes the members into the controls.
 */
#include "ui/data_exchange.h"

#include "ui/wnd.h"

namespace ui {

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // A control that already has a window is left alone, so repeated exchanges subclass it only
    // once.
    if (!control.m_hWnd) control.SubclassDlgItem(static_cast<win::UINT>(id), dx->m_pDlgWnd);
}

void DDX_Check(CDataExchange* dx, int id, win::BOOL& value) {
    win::HWND box = win::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
    if (dx->m_bSaveAndValidate)
        value = win::SendMessageA(box, win::BM_GETCHECK, 0, 0) == win::BST_CHECKED ? win::TRUE
                                                                                   : win::FALSE;
    else
        win::SendMessageA(box, win::BM_SETCHECK, value ? win::BST_CHECKED : win::BST_UNCHECKED, 0);
}

void DDX_Check(CDataExchange* dx, int id, bool& value) {
    win::BOOL flag = value ? win::TRUE : win::FALSE;
    DDX_Check(dx, id, flag);
    // The bool overload passes through the BOOL one and converts the value on the way in and out.
    value = flag != win::FALSE;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    if (dx->m_bSaveAndValidate)
        dx->m_pDlgWnd->GetDlgItemText(id, value);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value.c_str());
}

}  // namespace ui
