/*
 * Registers the main dialog's template, then runs the dialog modally as the main window for the
 * whole run.
 */
#include "app/tandry_app.h"

#include "app/main_dialog.h"
#include "app/main_dialog_template.h"

win::BOOL CBaseTemplateApp::InitInstance() {
    ui::AfxEnableControlContainer();
    RegisterMainDialogTemplate();
    CBaseTemplateDlg dialog;
    m_pMainWnd = &dialog;
    // Any way the dialog ends, the program ends.
    dialog.DoModal();
    // The dialog is a local about to be destroyed, so the main-window pointer must not keep it.
    m_pMainWnd = nullptr;
    return win::FALSE;
}

BEGIN_MESSAGE_MAP(CBaseTemplateApp, ui::CWinApp)
ON_COMMAND(ui::ID_HELP, &CBaseTemplateApp::OnHelp)
END_MESSAGE_MAP()
