#include "app/main_dialog_window.h"

#include "app/program_options.h"
#include "app/settings.h"
#include "screen/program_state.h"

bool RunOptionsDialog(win::HWND dialog) {
    CProgramOptions options;
    if (options.DoModal() != win::IDOK) return false;
    // A file that could not be written would give back the old settings.
    if (options.Saved()) LoadSettings();
    win::SetWindowPos(dialog, g_alwaysOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOMOVE);
    return true;
}

void PaintMinimised(ui::CWnd& dialog, win::HICON icon) {
    ui::CPaintDC dc(&dialog);
    dialog.SendMessage(win::WM_ICONERASEBKGND, reinterpret_cast<win::WPARAM>(dc.m_hDC), 0);
    win::RECT client;
    dialog.GetClientRect(&client);
    const int x = (client.right - client.left - win::GetSystemMetrics(win::SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - win::GetSystemMetrics(win::SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, icon);
}
