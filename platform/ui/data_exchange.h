// Data exchange between a dialog's controls and its members: UpdateData(false) pushes the
// members into the controls, UpdateData(true) pulls them back.
#pragma once

#include "ui/cstring.h"
#include "win/types.h"

namespace ui {

class CWnd;

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    bool m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds a member to the control once: its messages then go through the member's map.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A check box: ticked is true.
void DDX_Check(CDataExchange* dx, int id, win::BOOL& value);
void DDX_Check(CDataExchange* dx, int id, bool& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);

}  // namespace ui
