/*
 * Tests for the scripted shell services: message boxes, tray icons, shell open, sounds and the
 * file chooser. Each test calls the platform API, lets a responder set through desktop:: answer in
 * place of a user, then reads back the calls the desktop recorded. A responder can also give a
 * delay. The simulated clock advances by that delay while the call waits, and the fixture's record
 * of delivered messages shows what was dispatched meanwhile.
 */
#include <algorithm>
#include <cstring>

#include "desktop/shell_script.h"
#include "platform_fixture.h"
#include "support/temp_dir.h"

namespace {

using ShellServicesTest = PlatformTest;

// Counts the fixture's delivered messages that match window, message and wParam together, such as
// timer id 1 sent to one window.
int Count(win::HWND window, win::UINT message, win::WPARAM wParam) {
    int n = 0;
    for (const Delivered& d : PlatformTest::delivered())
        if (d.window == window && d.message == message && d.wParam == wParam) ++n;
    return n;
}

TEST_F(ShellServicesTest, AMessageBoxAnsweredLaterKeepsTheTimersRunningAndItsOwnerDisabled) {
    win::HWND owner = MakeWindow(win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50);
    win::HWND control = MakeWindow(win::WS_CHILD | win::WS_VISIBLE, 0, 0, 10, 10, owner);
    win::SetTimer(owner, 1, 100, nullptr);
    bool enabledWhileUp = true;
    // The responder runs while the box is up, so it sees the owner's state at that moment. It
    // answers No to yes/no boxes, after 1000 ms.
    desktop::SetMessageBoxResponder([&](const desktop::MessageBoxCall& call) {
        enabledWhileUp = win::IsWindowEnabled(owner);
        return desktop::MessageBoxAnswer(call.type == win::MB_YESNO ? win::IDNO : win::IDOK, 1000);
    });
    win::DWORD start = win::GetTickCount();
    EXPECT_EQ(win::MessageBoxA(control, "Stop?", "Quorle", win::MB_YESNO), win::IDNO);
    // The clock moves by exactly the answer's delay, and the 100 ms timer fires 1000 / 100 = 10
    // times meanwhile, so timers keep running while the box waits.
    EXPECT_EQ(win::GetTickCount() - start, 1000u);
    EXPECT_EQ(Count(owner, win::WM_TIMER, 1), 10);
    // The box was opened from the child control, yet its top-level owner is disabled while the box
    // waits and enabled again afterwards. The record keeps the control as the owner it was given.
    EXPECT_FALSE(enabledWhileUp);
    EXPECT_TRUE(win::IsWindowEnabled(owner));
    auto boxes = desktop::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, control);
    EXPECT_EQ(boxes[0].text, "Stop?");
}

TEST_F(ShellServicesTest, AQuitClosesAWaitingBoxUnansweredAndReachesTheOuterLoop) {
    desktop::SetMessageBoxResponder([](const desktop::MessageBoxCall&) {
        win::PostQuitMessage(4);
        return desktop::MessageBoxAnswer(win::IDYES, 500);
    });
    // The quit posted inside the wait ends the box before its 500 ms answer, so the call returns 0
    // rather than IDYES. The quit stays queued for the outer GetMessageA, which returns FALSE with
    // exit code 4.
    EXPECT_EQ(win::MessageBoxA(nullptr, "Again?", "Quorle", win::MB_YESNO), 0);
    win::MSG message;
    EXPECT_EQ(win::GetMessageA(&message, nullptr, 0, 0), win::FALSE);
    EXPECT_EQ(message.wParam, 4u);
}

// Builds a tray record for a window and id whose flags mark the callback message, icon and tip as
// set: 1 | 2 | 4 = 7, as the tray later reports.
win::NOTIFYICONDATAA TrayRecord(win::HWND window, win::UINT id) {
    win::NOTIFYICONDATAA data;
    data.cbSize = 508;
    data.hWnd = window;
    data.uID = id;
    data.uFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
    data.uCallbackMessage = 0x419;
    std::strcpy(data.szTip, "Quorle Tandry");
    return data;
}

TEST_F(ShellServicesTest, TrayIconsAreAddedDeletedAndClicked) {
    win::HWND window = MakeWindow(win::WS_POPUP, 0, 0, 50, 50);
    win::NOTIFYICONDATAA data = TrayRecord(window, 1);
    // Deleting or clicking an icon that was never added fails, and a second add of the same window
    // and id is refused.
    EXPECT_FALSE(win::Shell_NotifyIconA(win::NIM_DELETE, &data));  // harmless
    EXPECT_FALSE(desktop::ClickTrayIcon(window, 1, win::WM_LBUTTONDBLCLK));
    ASSERT_TRUE(win::Shell_NotifyIconA(win::NIM_ADD, &data));
    EXPECT_FALSE(win::Shell_NotifyIconA(win::NIM_ADD, &data));
    auto tray = desktop::TrayIcons();
    ASSERT_EQ(tray.size(), 1u);
    EXPECT_EQ(tray[0].window, window);
    EXPECT_EQ(tray[0].id, 1u);
    EXPECT_EQ(tray[0].callbackMessage, 0x419u);
    EXPECT_EQ(tray[0].tip, "Quorle Tandry");
    EXPECT_EQ(tray[0].flags, 7u);

    delivered().clear();
    // A click posts the icon's callback message with the icon id as wParam and the mouse message
    // as lParam; it arrives only once Pump runs the queue.
    ASSERT_TRUE(desktop::ClickTrayIcon(window, 1, win::WM_RBUTTONDOWN));
    Pump();
    ASSERT_EQ(MessagesTo(window), std::vector<win::UINT>{0x419});
    EXPECT_EQ(delivered().back().wParam, 1u);
    EXPECT_EQ(delivered().back().lParam, static_cast<win::LPARAM>(win::WM_RBUTTONDOWN));

    EXPECT_TRUE(win::Shell_NotifyIconA(win::NIM_DELETE, &data));
    EXPECT_TRUE(desktop::TrayIcons().empty());
    desktop::SetTrayAddFails(true);
    EXPECT_FALSE(win::Shell_NotifyIconA(win::NIM_ADD, &data));
    EXPECT_TRUE(desktop::TrayIcons().empty());
}

TEST_F(ShellServicesTest, ATipWithoutItsEndIsReadWithinItsField) {
    win::NOTIFYICONDATAA data = TrayRecord(nullptr, 2);
    // The tip field has no terminating zero, and the tray copies only the field's 128 bytes.
    std::memset(data.szTip, 'T', sizeof(data.szTip));
    ASSERT_TRUE(win::Shell_NotifyIconA(win::NIM_ADD, &data));
    EXPECT_EQ(desktop::TrayIcons()[0].tip, std::string(128, 'T'));
}

TEST_F(ShellServicesTest, ShellOpenIsRecordedAndSucceeds) {
    win::HINSTANCE result = win::ShellExecuteA(nullptr, "open", "http://games.example/games/quack",
                                               nullptr, nullptr, win::SW_SHOW);
    // ShellExecute signals success with a value above 32. The null parameters are recorded as an
    // empty string.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(result), 32u);
    auto opens = desktop::ShellOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].verb, "open");
    EXPECT_EQ(opens[0].file, "http://games.example/games/quack");
    EXPECT_EQ(opens[0].parameters, "");
    EXPECT_EQ(opens[0].show, win::SW_SHOW);
}

TEST_F(ShellServicesTest, SoundsRecordWhetherTheFileExists) {
    TempDir dir;
    const std::string wav = dir.Write("Wenmark.wav", "RIFF");
    std::string backslashed = wav;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    struct Case {
        std::string name;
        win::UINT flags;
        bool played, exists, systemDefault;
    };
    // A backslashed path still finds the file and is recorded as written. A missing file or a
    // directory plays the system default, unless SND_NODEFAULT is set; then the call fails.
    const Case cases[] = {
        {wav, win::SND_ASYNC, true, true, false},
        {backslashed, win::SND_ASYNC, true, true, false},
        {dir.File("missing.wav"), win::SND_ASYNC, true, false, true},
        {dir.File("missing.wav"), win::SND_ASYNC | win::SND_NODEFAULT, false, false, false},
        {dir.path().string(), win::SND_ASYNC, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::sndPlaySoundA(c.name.c_str(), c.flags) != 0, c.played) << c.name;
    // Calls are recorded in order, failed ones included, so record i matches case i.
    auto sounds = desktop::Sounds();
    ASSERT_EQ(sounds.size(), std::size(cases));
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].name, cases[i].name);
        EXPECT_EQ(sounds[i].flags, cases[i].flags);
        EXPECT_EQ(sounds[i].fileExists, cases[i].exists) << cases[i].name;
        EXPECT_EQ(sounds[i].systemDefault, cases[i].systemDefault) << cases[i].name;
    }
}

TEST_F(ShellServicesTest, TheFileChooserIsRecordedAndAnsweredByTheScript) {
    win::HWND owner = MakeWindow(win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50);
    char file[32] = "*.wav";
    win::OPENFILENAMEA chooser;
    chooser.hwndOwner = owner;
    chooser.lpstrFile = file;
    chooser.nMaxFile = sizeof(file);
    chooser.lpstrDefExt = "wav";
    chooser.Flags = win::OFN_HIDEREADONLY | win::OFN_OVERWRITEPROMPT;
    // With no responder the chooser is cancelled and leaves the buffer untouched.
    EXPECT_FALSE(win::GetOpenFileNameA(&chooser));  // nobody answers: Cancel
    EXPECT_STREQ(file, "*.wav");

    bool enabledWhileUp = true;
    std::optional<std::string> choice = "C:\\sounds\\bell";
    desktop::SetFileChooserResponder([&](const desktop::FileChooserCall&) {
        enabledWhileUp = win::IsWindowEnabled(owner);
        return desktop::FileChooserAnswer{choice, 300};
    });
    win::DWORD start = win::GetTickCount();
    ASSERT_TRUE(win::GetOpenFileNameA(&chooser));
    EXPECT_EQ(win::GetTickCount() - start, 300u);
    // The default extension is added to a chosen name that has none, so bell becomes bell.wav. The
    // owner is disabled only during the 300 ms wait.
    EXPECT_STREQ(file, "C:\\sounds\\bell.wav");
    EXPECT_FALSE(enabledWhileUp);
    EXPECT_TRUE(win::IsWindowEnabled(owner));

    // A name with its own extension is kept as chosen; the dot in the folder a.b does not count as
    // one.
    choice = "C:\\a.b\\c.mp3";
    ASSERT_TRUE(win::GetOpenFileNameA(&chooser));
    EXPECT_STREQ(file, "C:\\a.b\\c.mp3");
    // Forty characters plus the terminator overflow the 32-byte buffer, so the call fails and the
    // previous name stays.
    choice = std::string(40, 'x');  // does not fit
    EXPECT_FALSE(win::GetOpenFileNameA(&chooser));
    EXPECT_STREQ(file, "C:\\a.b\\c.mp3");

    auto calls = desktop::FileChoosers();
    // All four calls are recorded, the cancelled one first. Flags 6 is OFN_OVERWRITEPROMPT |
    // OFN_HIDEREADONLY, that is 2 | 4.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].open);
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].defaultExtension, "wav");
    EXPECT_EQ(calls[0].initialName, "*.wav");
    EXPECT_EQ(calls[0].flags, 6u);
    EXPECT_EQ(calls[0].filter, "");
}

}  // namespace
