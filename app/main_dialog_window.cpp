/*
 * Handles the main dialog's window-level messages and menu commands. These cover the options,
 * minimising to the tray, painting while minimised, collapsing the panel, the about box, and the
 * companion library's and game's pages. Most handlers hand off to helpers. The options handler
 * then tells m_steps, so a new play-time limit takes effect during auto-play.
 */
#include "app/main_dialog_window.h"

#include "app/about_dlg.h"
#include "app/collapse_layout.h"
#include "app/dialog_timers.h"
#include "app/main_dialog.h"
#include "app/main_dialog_setup.h"
#include "app/program_options.h"
#include "app/settings.h"
#include "app/tray_icon.h"
#include "app/web_pages.h"
#include "companion/register.h"
#include "screen/program_state.h"

bool RunOptionsDialog(win::HWND dialog) {
    CProgramOptions options;
    // When saving failed, CProgramOptions::OnOK has already put the values in effect itself.
    if (options.DoModal() != win::IDOK) return false;
    // A file that could not be written would give back the old settings.
    if (options.Saved()) LoadSettings();
    // With SWP_NOSIZE and SWP_NOMOVE, the zero position and size are ignored and only the z-order
    // changes.
    win::SetWindowPos(dialog, g_alwaysOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOMOVE);
    return true;
}

void PaintMinimised(ui::CWnd& dialog, win::HICON icon) {
    ui::CPaintDC dc(&dialog);
    dialog.SendMessage(win::WM_ICONERASEBKGND, reinterpret_cast<win::WPARAM>(dc.m_hDC), 0);
    win::RECT client;
    dialog.GetClientRect(&client);
    // The icon is centred and any odd remainder is rounded up: a client 40 wide with a 32-wide
    // icon gives x = (40 - 32 + 1) / 2 = 4.
    const int x = (client.right - client.left - win::GetSystemMetrics(win::SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - win::GetSystemMetrics(win::SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, icon);
}

// The handlers of the main dialog's window-level messages and commands.

void CBaseTemplateDlg::OnSysCommand(win::UINT id, win::LPARAM lParam) {
    // The dialog goes to the tray shortly after it went to the task bar.
    if (id == win::SC_MINIMIZE && g_minimizeToTray) SetTimer(kTrayTimer, kTrayDelay);
    CSkinDialog::OnSysCommand(id, lParam);
}

void CBaseTemplateDlg::OnPaint() {
    if (IsIconic())
        PaintMinimised(*this, m_hIcon);
    else
        CSkinDialog::OnPaint();
}

win::HCURSOR CBaseTemplateDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CBaseTemplateDlg::OnClose() {
    RemoveTrayIcon(g_trayIcon);
    CSkinDialog::OnClose();
}

win::LRESULT CBaseTemplateDlg::OnTrayNotify(win::WPARAM wParam, win::LPARAM lParam) {
    return OnTrayMessage(m_hWnd, g_trayIcon, wParam, lParam);
}

void CBaseTemplateDlg::OnTrayRestore() {
    RestoreFromTray(m_hWnd, g_trayIcon, false);
}

void CBaseTemplateDlg::OnCollapse() {
    // The offset is set before each layout so that ApplyCollapsedLayout uses it.
    SetCollapsedOffset(kCollapsedOffset);
    // An expanded dialog collapses and a collapsed one expands; the state and the button face are
    // both flipped to match.
    const bool collapse = IsExpanded() != win::FALSE;
    ApplyCollapsedLayout(m_hWnd, collapse, g_autoPlay);
    SetExpanded(collapse ? win::FALSE : win::TRUE);
    SetExpandFace(collapse ? win::FALSE : win::TRUE);
}

void CBaseTemplateDlg::OnNoCommand() {}

void CBaseTemplateDlg::OnOptions() {
    if (RunOptionsDialog(m_hWnd)) m_steps.OnSettingsChanged();
}

void CBaseTemplateDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CBaseTemplateDlg::OnRequestAFeature() {
    companion::RequestAFeature();
}
void CBaseTemplateDlg::OnReferATandry() {
    companion::ReferATandry();
}
void CBaseTemplateDlg::OnWebsite() {
    companion::Forum();
}
void CBaseTemplateDlg::OnInstructions() {
    companion::HelpFile();
}

void CBaseTemplateDlg::OnSubmitBugReport() {
    // The library takes the section name writable: it gets a copy of its own.
    char section[] = "hlpmenu";
    // The bug report is given the game window that the steps' screen reader holds.
    companion::BugReport(section, m_steps.Screen().GameWindow());
}

void CBaseTemplateDlg::OnTopics() {
    OpenGamePage(kTopicsCommand);
}
void CBaseTemplateDlg::OnRoomTeens() {
    OpenGamePage(kRoomTeensCommand);
}
void CBaseTemplateDlg::OnRoom20s() {
    OpenGamePage(kRoom20sCommand);
}
void CBaseTemplateDlg::OnRoom30s() {
    OpenGamePage(kRoom30sCommand);
}
void CBaseTemplateDlg::OnRoom40s() {
    OpenGamePage(kRoom40sCommand);
}
void CBaseTemplateDlg::OnRoom50s() {
    OpenGamePage(kRoom50sCommand);
}
