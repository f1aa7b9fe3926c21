// The application object: runs the main dialog modally; the program ends when it closes. The
// program makes its one instance as a static object beside its entry point.
#pragma once

#include "ui/ui.h"

class CBaseTemplateApp : public ui::CWinApp {
  public:
    // Always FALSE: the modal dialog's loop is the program's only message loop.
    win::BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
