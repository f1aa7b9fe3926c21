/*
 * Holds the one application object in a function-local pointer that the CWinApp constructor sets
 * and its destructor clears; the Afx accessors and RunApplication read it from there.
 * RunApplication runs InitInstance, then the desktop's modal loop with a condition that never asks
 * it to stop. Afterwards it takes the exit code from a WM_QUIT still in the queue, or returns 0
 * when none is found.
 */
#include "ui/app.h"

#include "desktop/modal_loop.h"

namespace ui {

namespace {

CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CWinApp::CWinApp() {
    TheApp() = this;
}

CWinApp::~CWinApp() {
    // Only the registered object clears the slot, so destroying some other CWinApp leaves the
    // current one in place.
    if (TheApp() == this) TheApp() = nullptr;
}

win::BOOL CWinApp::InitInstance() {
    return win::TRUE;
}

win::HICON CWinApp::LoadIcon(win::UINT id) const {
    return win::LoadIconA(win::GetModuleHandleA(nullptr),
                          win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->SendMessage(win::WM_CLOSE);
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return TheApp();
}

win::HINSTANCE AfxGetInstanceHandle() {
    return win::GetModuleHandleA(nullptr);
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = TheApp();
    return app ? app->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer() {}

int RunApplication() {
    CWinApp* app = TheApp();
    // -1 when no application object has been constructed.
    if (!app) return -1;
    if (!app->InitInstance()) return 0;
    desktop::RunModalLoop([] { return false; });
    win::MSG quit;
    return win::PeekMessageA(&quit, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE)
               ? static_cast<int>(quit.wParam)
               : 0;
}

}  // namespace ui
