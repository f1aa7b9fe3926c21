// The application object: one per program, made as a static object. RunApplication calls its
// InitInstance; a program whose InitInstance returns false (its work done in a modal dialog)
// ends there, else it runs the thread's messages until WM_QUIT.
#pragma once

#include "ui/message_map.h"
#include "ui/wnd.h"

namespace ui {

constexpr win::UINT ID_APP_EXIT = 57665;
constexpr win::UINT ID_HELP = 57670;

class CWinApp : public CCmdTarget {
  public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual win::BOOL InitInstance();
    // The program's icon resources (shared handles, never destroyed).
    win::HICON LoadIcon(win::UINT id) const;

    CWnd* m_pMainWnd = nullptr;

  protected:
    // Exit asks the main window to close, as its close box does.
    void OnAppExit();
    // No help file exists on this platform: the help command does nothing.
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// The program's module: where its resources come from.
win::HINSTANCE AfxGetInstanceHandle();
CWnd* AfxGetMainWnd();
// Nothing to enable here: no control on this platform is hosted in a container.
void AfxEnableControlContainer();
// The program's entry: the exit code of its message loop, or 0 when InitInstance ended it.
int RunApplication();

}  // namespace ui
