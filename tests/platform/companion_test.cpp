/*
 * Checks the companion entry points against the desktop's recordings. Each of the four page calls
 * must log its own name and make one shell open of an https address. BugReport must log its
 * section and window, open nothing through the shell and keep at most one report window alive.
 * Calls and opens are read back only after all calls are made, so each test relies on the fixture
 * starting with empty recordings.
 */
#include "companion/register.h"

#include "desktop/shell_script.h"
#include "platform_fixture.h"

namespace {

using CompanionTest = PlatformTest;

TEST_F(CompanionTest, EachPageCallIsRecordedAndOpensTheMakersPage) {
    companion::HelpFile();
    companion::Forum();
    companion::RequestAFeature();
    companion::ReferATandry();
    auto calls = desktop::CompanionCalls();
    auto opens = desktop::ShellOpens();
    const char* names[] = {"HelpFile", "Forum", "RequestAFeature", "ReferATandry"};
    // Four calls must give exactly four records and four opens, so names[i] lines up with the i-th
    // call in the order made.
    ASSERT_EQ(calls.size(), 4u);
    ASSERT_EQ(opens.size(), 4u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].function, names[i]);
        EXPECT_EQ(opens[i].verb, "open");
        EXPECT_EQ(opens[i].owner, nullptr);
        EXPECT_EQ(opens[i].show, win::SW_SHOW);
        EXPECT_TRUE(opens[i].file.starts_with("https://")) << opens[i].file;
        EXPECT_NE(opens[i].file.find(".example/"), std::string::npos) << opens[i].file;
    }
}

TEST_F(CompanionTest, TheBugReportWindowOpensOnceAndCloses) {
    win::HWND game = MakeWindow(win::WS_POPUP | win::WS_VISIBLE, 0, 0, 100, 100);
    char section[] = "hlpmenu";
    companion::BugReport(section, game);
    // The section goes in as a writable buffer, and the call must leave its text as it was.
    EXPECT_STREQ(section, "hlpmenu");
    win::HWND report = win::FindWindowA("libBRDlg", "Send Bug Report");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(win::IsWindowVisible(report));
    EXPECT_EQ(win::GetForegroundWindow(), report);

    win::SetForegroundWindow(game);
    companion::BugReport(section, nullptr);  // brings the open one back
    EXPECT_EQ(win::GetForegroundWindow(), report);
    // Counts top-level windows of the report window's class; a second report window would make
    // this 2.
    int reports = 0;
    win::EnumWindows(
        [](win::HWND window, win::LPARAM count) {
            char name[16];
            win::GetClassNameA(window, name, sizeof(name));
            *reinterpret_cast<int*>(count) += std::string(name) == "libBRDlg";
            return win::TRUE;
        },
        reinterpret_cast<win::LPARAM>(&reports));
    EXPECT_EQ(reports, 1);

    auto calls = desktop::CompanionCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, "BugReport");
    EXPECT_EQ(calls[0].section, "hlpmenu");
    EXPECT_EQ(calls[0].window, game);
    EXPECT_EQ(calls[1].window, nullptr);
    // Unlike the page calls, a bug report opens nothing through the shell.
    EXPECT_TRUE(desktop::ShellOpens().empty());

    win::PostMessageA(report, win::WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(win::FindWindowA("libBRDlg", "Send Bug Report"), nullptr);
}

}  // namespace
