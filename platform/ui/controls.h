// The framework's wrappers of the standard controls: each member is a message to the control.
#pragma once

#include "ui/wnd.h"

namespace ui {

class CButton : public CWnd {
  public:
    int GetCheck() const;
    void SetCheck(int check);
    win::UINT GetState() const;
    void SetState(bool pushed);
    win::UINT GetButtonStyle() const;
    void SetButtonStyle(win::UINT style, bool redraw = true);
    // The icon shown in place of the caption (BM_SETIMAGE with IMAGE_ICON).
    win::HICON SetIcon(win::HICON icon);
    win::HICON GetIcon() const;
    // An owner-drawn button draws itself here when its parent passes WM_DRAWITEM back.
    virtual void DrawItem(win::DRAWITEMSTRUCT* item);

  protected:
    bool OnChildNotify(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                       win::LRESULT* result) override;
};

class CStatic : public CWnd {
  public:
    win::HICON SetIcon(win::HICON icon);
    win::HICON GetIcon() const;
};

class CEdit : public CWnd {};

class CComboBox : public CWnd {
  public:
    int GetCount() const;
    // -1 (CB_ERR) when nothing is selected.
    int GetCurSel() const;
    // By code: the parent is not told. -1 clears the selection.
    int SetCurSel(int index);
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(win::UINT index);
    void ResetContent();
    void GetLBText(int index, CString& text) const;
    void ShowDropDown(bool show = true);
    bool GetDroppedState() const;
};

class CSliderCtrl : public CWnd {
  public:
    int GetPos() const;
    // By code: the parent is not told.
    void SetPos(int position);
    void SetRange(int minimum, int maximum, bool redraw = false);
    void GetRange(int& minimum, int& maximum) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetTicFreq(int frequency);
    int SetPageSize(int size);
    int SetLineSize(int size);
};

}  // namespace ui
