// A plain captioned window in the main dialog's place and size, for code that needs only the
// dialog's window and not the dialog.
#pragma once

#include "win/win.h"

// The class of the window; plain children may use it too.
inline constexpr char kStandInDialogClass[] = "FaceTestDialog";

// The caller destroys the window.
inline win::HWND CreateStandInDialog() {
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &win::DefWindowProcA;
    windowClass.lpszClassName = kStandInDialogClass;
    win::RegisterClassA(&windowClass);  // fails harmlessly once registered
    return win::CreateWindowExA(0, kStandInDialogClass, "Quorle Tandry",
                                win::WS_CAPTION | win::WS_SYSMENU | win::WS_VISIBLE, 50, 60, 233,
                                350, nullptr, nullptr, nullptr, nullptr);
}
