/*
 * Registers two menu templates before each test: a bar with File and Help popups, and a tray menu
 * holding one popup of three commands and two separators. The tests walk loaded menus by position
 * and by command. They attach a bar to windows, where it moves the client area and is drawn as a
 * strip of titles, and destroy menus alone or with their window. They show popups whose placement,
 * choice and posting the desktop records. Popup and message box answers come from responders, and
 * the last test uses them to show a timer still ticking while either is open.
 */
#include <utility>
#include <vector>

#include "desktop/shell_script.h"
#include "platform_fixture.h"
#include "support/recording_window.h"

namespace {

constexpr int kTestBar = 9001;
constexpr int kTestTray = 9002;

class MenuTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        using desktop::MenuCommand, desktop::MenuPopup, desktop::MenuSeparator;
        // The File popup holds a command, a separator and a nested popup, so lookups by position
        // and by command can both be tried.
        desktop::RegisterMenu(kTestBar,
                              {MenuPopup("File", {MenuCommand("Open", 100), MenuSeparator(),
                                                  MenuPopup("Recent", {MenuCommand("one", 101)})}),
                               MenuPopup("Help", {MenuCommand("About", 200)})});
        desktop::RegisterMenu(kTestTray,
                              {MenuPopup("POPUP", {MenuCommand("Restore", 32789), MenuSeparator(),
                                                   MenuCommand("Options", 32791), MenuSeparator(),
                                                   MenuCommand("Exit", 57665)})});
    }

    // GetMenuStringA returns the length copied, so building from it gives an empty string when
    // nothing was found, whatever the buffer holds.
    static std::string Text(win::HMENU menu, win::UINT item, win::UINT flags) {
        char buffer[64];
        int n = win::GetMenuStringA(menu, item, buffer, sizeof(buffer), flags);
        return std::string(buffer, static_cast<std::size_t>(n));
    }
};

TEST_F(MenuTest, LoadedMenusHoldTheirItemsAndGoAway) {
    const desktop::LiveCounts before = desktop::Live();
    // Id 1 was never registered, so loading it fails.
    EXPECT_EQ(win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(1)), nullptr);
    win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(win::GetMenuItemCount(bar), 2);
    // Position 0 of the bar is a popup, which has no command id.
    EXPECT_EQ(win::GetMenuItemID(bar, 0), static_cast<win::UINT>(-1));
    EXPECT_EQ(Text(bar, 1, win::MF_BYPOSITION), "Help");
    win::HMENU file = win::GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(win::GetMenuItemCount(file), 3);
    EXPECT_EQ(win::GetMenuItemID(file, 0), 100u);
    // The separator reports id 0.
    EXPECT_EQ(win::GetMenuItemID(file, 1), 0u);
    // Position 3 is past File's three items.
    EXPECT_EQ(win::GetMenuItemID(file, 3), static_cast<win::UINT>(-1));
    EXPECT_EQ(win::GetSubMenu(file, 0), nullptr);
    // A lookup by command searches nested popups, so 101, inside Recent, is found from the bar.
    EXPECT_EQ(Text(bar, 101, win::MF_BYCOMMAND), "one");
    EXPECT_EQ(Text(bar, 999, win::MF_BYCOMMAND), "");

    win::HMENU copy = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestBar));
    // Each load builds a new menu with its own handle.
    EXPECT_NE(copy, bar);
    EXPECT_TRUE(win::DestroyMenu(copy));
    EXPECT_TRUE(win::DestroyMenu(bar));
    EXPECT_FALSE(win::DestroyMenu(bar));
    EXPECT_EQ(win::GetMenuItemCount(file), -1);  // its popups went with it
    // Both loads and their popups are freed, so the counts are back to where they started.
    EXPECT_EQ(desktop::Live(), before);
}

TEST_F(MenuTest, AMenuBarMovesTheClientAreaDown) {
    RecordingWindow window(100, 100, 300, 200);
    win::RECT plainClient;
    win::GetClientRect(window.handle(), &plainClient);
    win::POINT plainOrigin{};
    win::ClientToScreen(window.handle(), &plainOrigin);

    win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestBar));
    ASSERT_TRUE(win::SetMenu(window.handle(), bar));
    EXPECT_EQ(win::GetMenu(window.handle()), bar);
    win::RECT client;
    win::GetClientRect(window.handle(), &client);
    win::POINT origin{};
    win::ClientToScreen(window.handle(), &origin);
    EXPECT_EQ(origin.x, plainOrigin.x);
    // The client area starts kMenuBarHeight lower on screen, and its width is unchanged.
    EXPECT_EQ(origin.y, plainOrigin.y + win::kMenuBarHeight);
    EXPECT_EQ(client.right, plainClient.right);
    EXPECT_EQ(client.bottom, plainClient.bottom - win::kMenuBarHeight);
    ASSERT_FALSE(window.Received(win::WM_SIZE).empty());
    // The window was told its new client size through WM_SIZE.
    EXPECT_EQ(window.Received(win::WM_SIZE).back().lParam,
              win::MAKELPARAM(client.right, client.bottom));
    // Just above the client origin is the bar, painted in its background colour.
    EXPECT_EQ(desktop::ScreenPixel(origin.x + 5, origin.y - 5), win::RGB(240, 240, 240));

    win::RECT outer{0, 0, client.right, client.bottom};
    win::AdjustWindowRectEx(&outer, win::WS_OVERLAPPEDWINDOW, win::TRUE, 0);
    // Adding the bar back onto the smaller client rect gives the window's full 200-pixel height
    // again.
    EXPECT_EQ(outer.bottom - outer.top, 200);

    RecordingWindow other(0, 0, 50, 50);
    EXPECT_FALSE(win::SetMenu(other.handle(), bar));  // one window at a time
    // 101 is in the bar's Recent popup, so choosing it posts a command. 32789 belongs only to the
    // tray menu, and other has no bar.
    EXPECT_TRUE(desktop::ChooseMenuCommand(window.handle(), 101));
    EXPECT_FALSE(desktop::ChooseMenuCommand(window.handle(), 32789));
    EXPECT_FALSE(desktop::ChooseMenuCommand(other.handle(), 101));
    Pump();
    ASSERT_EQ(window.Received(win::WM_COMMAND).size(), 1u);
    // Only the one valid choice reached the window.
    EXPECT_EQ(window.Received(win::WM_COMMAND)[0].wParam, 101u);

    ASSERT_TRUE(win::SetMenu(window.handle(), nullptr));
    win::GetClientRect(window.handle(), &client);
    // Removing the bar gives the client area its full height back.
    EXPECT_EQ(client.bottom, plainClient.bottom);

    ASSERT_TRUE(win::SetMenu(window.handle(), bar));
    EXPECT_TRUE(win::DestroyMenu(bar));  // takes the bar away as SetMenu does
    EXPECT_EQ(win::GetMenu(window.handle()), nullptr);
    win::GetClientRect(window.handle(), &client);
    EXPECT_EQ(client.bottom, plainClient.bottom);
    // Detaching the bar through DestroyMenu also sends WM_SIZE with the restored size.
    EXPECT_EQ(window.Received(win::WM_SIZE).back().lParam,
              win::MAKELPARAM(client.right, client.bottom));
}

TEST_F(MenuTest, TheMenuBarShowsItsTitlesLeftToRight) {
    RecordingWindow window(100, 100, 300, 200);
    win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestBar));
    ASSERT_TRUE(win::SetMenu(window.handle(), bar));
    win::POINT origin{};
    win::ClientToScreen(window.handle(), &origin);
    // The columns of the strip that hold ink, gathered into runs: one run a title.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < 200; ++x) {
        bool ink = false;
        // Scans each column of the bar strip from its top down to the client origin, stopping at
        // the first pixel that is not the background.
        for (int y = origin.y - win::kMenuBarHeight; y < origin.y && !ink; ++y)
            ink = desktop::ScreenPixel(origin.x + x, y) != win::RGB(240, 240, 240);
        if (!ink) continue;
        // A column within 3 pixels of the last run joins it, so the letters of one title make a
        // single run while the space between titles splits them.
        if (!runs.empty() && x - runs.back().second <= 3)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    ASSERT_EQ(runs.size(), 2u) << testing::PrintToString(runs);  // "File" and "Help"
    // The first title starts at least 5 pixels in, and the two titles are at least 10 pixels
    // apart.
    EXPECT_GE(runs[0].first, 5);
    EXPECT_GE(runs[1].first - runs[0].second, 10);
    EXPECT_TRUE(win::DestroyMenu(bar));
}

TEST_F(MenuTest, AWindowTakesItsMenuBarAlong) {
    const desktop::LiveCounts before = desktop::Live();
    win::HWND window = MakeWindow(win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 0, 0, 200, 200);
    win::HWND child = MakeWindow(win::WS_CHILD, 0, 0, 20, 20, window);
    win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestBar));
    // A child window cannot take a menu bar.
    EXPECT_FALSE(win::SetMenu(child, bar));
    ASSERT_TRUE(win::SetMenu(window, bar));
    win::DestroyWindow(window);
    // Destroying the window destroyed its bar too, so the bar's handle is dead and nothing is left
    // over.
    EXPECT_EQ(win::GetMenuItemCount(bar), -1);
    EXPECT_EQ(desktop::Live(), before);
}

TEST_F(MenuTest, PopupsArePlacedByTheirAlignment) {
    win::HWND owner = MakeWindow(win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50);
    win::HMENU tray = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestTray));
    win::HMENU popup = win::GetSubMenu(tray, 0);
    struct Case {
        win::POINT at;
        win::UINT flags;
        win::LONG left, top;  // -1: the point itself is the right or bottom edge
    };
    // Three items of 19 and two separators of 9 within a border of 3: 81 high; "Restore" and
    // "Options" are 7 letters: 49 + 48 + 6 = 103 wide.
    const Case cases[] = {
        {{600, 500}, 0x2A, 600 - 103, 500 - 81},
        {{600, 500}, win::TPM_LEFTALIGN, 600, 500},
        {{600, 500}, win::TPM_CENTERALIGN | win::TPM_VCENTERALIGN, 600 - 51, 500 - 40},
        {{1270, 1020}, win::TPM_LEFTALIGN, 1280 - 103, 1024 - 81},
        {{10, 10}, 0x2A, 0, 0},
    };
    // Earlier messages are handled and dropped, so only what the popups cause is checked later.
    Pump();
    delivered().clear();
    // In the first case the menu ends at the point: 600 - 103 = 497, 500 - 81 = 419. Centring
    // halves 103 and 81 to 51 and 40. The fourth case would run past the 1280 by 1024 screen and
    // is pushed back to 1177, 943. The fifth would start at 10 - 103 and is held at 0, 0.
    for (const Case& c : cases)
        EXPECT_TRUE(win::TrackPopupMenu(popup, c.flags, c.at.x, c.at.y, 0, owner, nullptr));
    auto calls = desktop::PopupMenus();
    // Each TrackPopupMenu call is recorded once, in order.
    ASSERT_EQ(calls.size(), std::size(cases));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].placed.left, cases[i].left) << i;
        EXPECT_EQ(calls[i].placed.top, cases[i].top) << i;
        EXPECT_EQ(calls[i].placed.right - calls[i].placed.left, 103) << i;
        EXPECT_EQ(calls[i].placed.bottom - calls[i].placed.top, 81) << i;
        EXPECT_EQ(calls[i].flags, cases[i].flags);
        EXPECT_EQ(calls[i].at.x, cases[i].at.x);
    }
    // The record carries the popup's items as the template lists them.
    ASSERT_EQ(calls[0].items.size(), 5u);
    EXPECT_EQ(calls[0].items[4].text, "Exit");
    EXPECT_EQ(calls[0].items[4].id, 57665u);
    EXPECT_EQ(calls[0].items[1].kind, desktop::MenuTemplateItem::Separator);
    Pump();
    // No responder is set in this test, and the owner receives no WM_COMMAND from any of the five
    // popups.
    for (win::UINT message : MessagesTo(owner))
        EXPECT_NE(message, win::WM_COMMAND);
    // A null menu or a null owner makes the call fail.
    EXPECT_FALSE(win::TrackPopupMenu(nullptr, 0, 0, 0, 0, owner, nullptr));
    EXPECT_FALSE(win::TrackPopupMenu(popup, 0, 0, 0, 0, nullptr, nullptr));
    win::DestroyMenu(tray);
}

TEST_F(MenuTest, AChoiceIsPostedOrReturned) {
    RecordingWindow owner(0, 0, 100, 100);
    win::HMENU tray = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestTray));
    win::HMENU popup = win::GetSubMenu(tray, 0);
    win::UINT choice = 32791;
    desktop::SetPopupMenuResponder([&](const desktop::PopupMenuCall&) { return choice; });
    // With TPM_RETURNCMD the choice is returned and not posted.
    EXPECT_EQ(win::TrackPopupMenu(popup, win::TPM_RETURNCMD, 5, 5, 0, owner.handle(), nullptr),
              32791);
    // Without TPM_RETURNCMD the call returns TRUE and posts the choice as WM_COMMAND.
    EXPECT_TRUE(win::TrackPopupMenu(popup, 0, 5, 5, 0, owner.handle(), nullptr));
    choice = 12345;  // not in the menu: a dismissal
    EXPECT_EQ(win::TrackPopupMenu(popup, win::TPM_RETURNCMD, 5, 5, 0, owner.handle(), nullptr), 0);
    // A dismissal without TPM_RETURNCMD still returns TRUE but posts nothing.
    EXPECT_TRUE(win::TrackPopupMenu(popup, 0, 5, 5, 0, owner.handle(), nullptr));
    Pump();
    auto commands = owner.Received(win::WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // Only the second call posted, so a single command arrives.
    EXPECT_EQ(commands[0].wParam, 32791u);
    win::DestroyMenu(tray);
}

// The tray menu and then a question, both from inside one timer tick of the dialog, each
// answered by the person a while later; the dialog's other timer keeps ticking meanwhile.
TEST_F(MenuTest, APopupAndAMessageBoxAnsweredInsideATimerTick) {
    RecordingWindow dialog(100, 100, 200, 200);
    // Timer 1 ticks every 100 ms and is only counted; timer 2 fires after 500 ms and opens the
    // menu and the box.
    win::SetTimer(dialog.handle(), 1, 100, nullptr);
    win::SetTimer(dialog.handle(), 2, 500, nullptr);
    // The test expects 10 ticks of timer 1 while the menu is open and 7 while the box is, matching
    // the second arguments 1000 and 700 at one tick per 100 ms.
    desktop::SetPopupMenuResponder(
        [](const desktop::PopupMenuCall&) { return desktop::PopupMenuAnswer(32789, 1000); });
    desktop::SetMessageBoxResponder(
        [](const desktop::MessageBoxCall&) { return desktop::MessageBoxAnswer(win::IDYES, 700); });
    int ticksBefore = 0, ticksDuringMenu = 0, ticksDuringBox = 0, boxResult = 0;
    bool inTick = false, nested = false;
    auto ticksOf1 = [&] {
        int n = 0;
        for (const auto& m : dialog.Received(win::WM_TIMER))
            n += m.wParam == 1;
        return n;
    };
    dialog.onMessage = [&](const RecordingWindow::Message& m) {
        // Only timer 2 drives the test; messages from timer 1 are just counted by ticksOf1.
        if (m.message != win::WM_TIMER || m.wParam != 2) return;
        if (inTick) nested = true;
        inTick = true;
        // Timer 2 is killed first so it cannot fire again while the menu and the box keep messages
        // flowing; nested would record such a repeat.
        win::KillTimer(dialog.handle(), 2);
        win::HMENU tray = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kTestTray));
        ticksBefore = ticksOf1();
        win::TrackPopupMenu(win::GetSubMenu(tray, 0), 0x2A, 700, 600, 0, dialog.handle(), nullptr);
        win::DestroyMenu(tray);
        // These are the ticks delivered while TrackPopupMenu waited, counted from the snapshot
        // taken before it.
        ticksDuringMenu = ticksOf1() - ticksBefore;
        boxResult = win::MessageBoxA(dialog.handle(), "Play again?", "Quorle", win::MB_YESNO);
        // Subtracting the menu's ticks leaves those delivered while the box was up.
        ticksDuringBox = ticksOf1() - ticksBefore - ticksDuringMenu;
        inTick = false;
    };
    win::DWORD start = win::GetTickCount();
    win::MSG message;
    // Runs the messages for 2500 ms of desktop time, enough for the 500 ms wait, the 1000 ms menu
    // and the 700 ms box.
    while (win::GetTickCount() - start < 2500 && win::GetMessageA(&message, nullptr, 0, 0) > 0)
        win::DispatchMessageA(&message);
    EXPECT_FALSE(nested);
    EXPECT_EQ(ticksDuringMenu, 10);
    EXPECT_EQ(ticksDuringBox, 7);
    EXPECT_EQ(boxResult, win::IDYES);
    auto commands = dialog.Received(win::WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 32789u);
    EXPECT_EQ(desktop::MessageBoxes().at(0).text, "Play again?");
    // With these flags the menu's right and bottom edges sit at the point it was opened at, 700,
    // 600.
    EXPECT_EQ(desktop::PopupMenus().at(0).placed.right, 700);
    EXPECT_EQ(desktop::PopupMenus().at(0).placed.bottom, 600);
}

}  // namespace
