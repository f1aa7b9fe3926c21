// Dialogs made from templates by id, run modally in the platform's one nested loop.
// Default handling: Escape and the close box run OnCancel; Enter presses the default button
// (nothing when it is disabled); Tab moves the focus among the tab stops; OK and Cancel pull the
// members (OnOK) and end the dialog. EndDialog takes effect when the handler that called it has
// returned to the loop. Commands the dialog does not handle go to the application object.
#pragma once

#include "ui/data_exchange.h"
#include "ui/dialog_template.h"
#include "ui/wnd.h"

namespace ui {

constexpr win::UINT DM_GETDEFID = win::WM_USER;
constexpr win::UINT DM_SETDEFID = win::WM_USER + 1;
constexpr win::WORD DC_HASDEFID = 0x534B;

class CDialog : public CWnd {
  public:
    explicit CDialog(win::UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Shows the dialog, disables its owner (the parent, else the application's main window)
    // and dispatches messages until EndDialog. The result given to EndDialog, or -1 when the
    // dialog could not be made or the loop ended without it.
    virtual win::INT_PTR DoModal();
    // A modeless dialog, shown at once; destroy it with DestroyWindow.
    bool Create(win::UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    virtual win::BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCmdMsg(win::UINT id, int code) override;
    win::LRESULT DefWindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;

  protected:
    win::UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()

  private:
    win::LRESULT HandleInitDialog(win::WPARAM, win::LPARAM);
    bool CreateFromTemplate(win::HWND owner);
    void HandleKey(win::WPARAM key);
    void MoveFocus(bool backwards);
    bool ended_ = false;
    int defaultId_ = 0;
    CFont font_;
};

}  // namespace ui
