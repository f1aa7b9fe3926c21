// The dialog framework, written for this program on our simulated desktop.
//
// Supports: windows bound to objects with message maps chained to their bases (CWnd,
// CCmdTarget); subclassing of existing windows with the window's own procedure as default;
// dialogs made from templates registered by id (CDialog), run modally in the platform's one
// nested loop with their owner disabled, or modelessly; OK, Cancel, Escape, Enter (the default
// button, nothing when it is disabled) and Tab; commands the dialog does not handle going to the
// application object (CWinApp); data exchange (DDX_Control, DDX_Check, DDX_Text); the standard
// controls (CButton with owner drawing, CStatic, CEdit, CComboBox, CSliderCtrl); the file chooser
// (CFileDialog, over the platform's open and save choosers); device contexts
// (CDC, CPaintDC, CClientDC) and GDI owners (CBitmap, CFont, CPen, CBrush).
// Run-time class information for device contexts (DECLARE_DYNAMIC, IMPLEMENT_DYNAMIC).
// Not supported: dynamic creation, document and view classes,
// menus and toolbars, property sheets, validation of exchanged data, accelerators.
#pragma once

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/cstring.h"
#include "ui/data_exchange.h"
#include "ui/dc.h"
#include "ui/dialog.h"
#include "ui/dialog_template.h"
#include "ui/file_dialog.h"
#include "ui/gdi_objects.h"
#include "ui/geometry.h"
#include "ui/message_map.h"
#include "ui/runtime_class.h"
#include "ui/wnd.h"
