/*
 * Each companion call first records its name, optional section text and window on the shared
 * desktop state under the desktop lock, then acts. Four of them open a fixed web page with a shell
 * "open", and the bug report either brings an existing report window forward or creates a new one
 * centred on the screen. CompanionCalls hands back a copy of that record, in call order.
 */
#include "companion/register.h"

#include "desktop/state.h"
#include "win/win.h"

namespace {

constexpr const char* kBugReportClass = "libBRDlg";
constexpr const char* kBugReportTitle = "Send Bug Report";
constexpr int kBugReportWidth = 360;
constexpr int kBugReportHeight = 240;

// A null section is stored as an empty string, so every record holds a string.
void Record(const char* function, const char* section = nullptr, win::HWND window = nullptr) {
    auto lock = desktop::detail::Lock();
    desktop::detail::S().shell.companionCalls.push_back({function, section ? section : "", window});
}

void OpenMakerPage(const char* function, const char* page) {
    // The call is recorded before the page opens, so it is logged whatever ShellExecuteA returns.
    Record(function);
    win::ShellExecuteA(nullptr, "open", page, nullptr, nullptr, win::SW_SHOW);
}

}  // namespace

namespace companion {

void HelpFile() {
    OpenMakerPage("HelpFile", "https://www.tandry-works.example/help/quorle-tandry");
}

void Forum() {
    OpenMakerPage("Forum", "https://forum.tandry-works.example/");
}

void RequestAFeature() {
    OpenMakerPage("RequestAFeature", "https://www.tandry-works.example/request-a-feature");
}

void ReferATandry() {
    OpenMakerPage("ReferATandry", "https://www.tandry-works.example/refer-a-friend");
}

void BugReport(char* section, win::HWND window) {
    Record("BugReport", section, window);
    // Finding a window with this class and title means a report is already open: it is brought
    // forward and no second one is made.
    if (win::HWND open = win::FindWindowA(kBugReportClass, kBugReportTitle)) {
        win::SetForegroundWindow(open);
        return;
    }
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &win::DefWindowProcA;
    windowClass.lpszClassName = kBugReportClass;
    win::RegisterClassA(&windowClass);  // fails harmlessly once registered
    // Centring, for example: on a 1920-pixel-wide screen, x = (1920 - 360) / 2 = 780.
    const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - kBugReportWidth) / 2;
    const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - kBugReportHeight) / 2;
    win::CreateWindowExA(0, kBugReportClass, kBugReportTitle,
                         win::WS_OVERLAPPED | win::WS_CAPTION | win::WS_SYSMENU | win::WS_VISIBLE,
                         x, y, kBugReportWidth, kBugReportHeight, nullptr, nullptr, nullptr,
                         nullptr);
}

}  // namespace companion

namespace desktop {

// A copy is returned, so the caller can read it after the lock is released.
std::vector<CompanionCall> CompanionCalls() {
    auto lock = detail::Lock();
    return detail::S().shell.companionCalls;
}

}  // namespace desktop
