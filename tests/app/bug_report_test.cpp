// The bug report of the companion library, asked for from the dialog's menu: it names the game
// window the companion holds, and none before there is one.
#include <gtest/gtest.h>

#include "companion_at_work.h"
#include "desktop/shell_script.h"

namespace {

class BugReportCommand : public CompanionAtWork {
  protected:
    // The window that the report names; the report's own window is closed again.
    static win::HWND ReportBug() {
        constexpr win::UINT kSubmitBugReport = 32777;
        EXPECT_TRUE(desktop::ChooseMenuCommand(Dialog().m_hWnd, kSubmitBugReport));
        PumpMessages();
        win::PostMessageA(win::FindWindowA("libBRDlg", "Send Bug Report"), win::WM_CLOSE, 0, 0);
        PumpMessages();
        const auto calls = desktop::CompanionCalls();
        if (calls.empty() || calls.back().function != "BugReport") return nullptr;
        EXPECT_EQ(calls.back().section, "hlpmenu");
        return calls.back().window;
    }
};

TEST_F(BugReportCommand, NamesTheGameWindowOnceTheCompanionHasOne) {
    Run([&] {
        EXPECT_EQ(ReportBug(), nullptr);
        const sim::Browser& browser = MonitorGame(sim::Game::DefaultFlow());
        EXPECT_EQ(ReportBug(), browser.Window());
        EXPECT_EQ(desktop::CompanionCalls().size(), 2u);
    });
}

}  // namespace
