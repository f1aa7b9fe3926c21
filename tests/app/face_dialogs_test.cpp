// The options dialog and the about box, driven by a person's clicks and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/about_dlg.h"
#include "app/main_dialog_setup.h"
#include "app/main_dialog_window.h"
#include "app/program_options.h"
#include "app/settings.h"
#include "desktop/desktop.h"
#include "desktop/shell_script.h"
#include "face_picture_folder.h"
#include "resources/bitmap_registry.h"
#include "screen/program_state.h"
#include "support/program_folder.h"
#include "support/screen_png.h"
#include "ui/ui_fixture.h"

namespace {

// Fixture for the options dialog and the about box. Each test queues steps on a Script before
// calling DoModal. The steps inspect and click the dialog while it is open, and the last step
// closes it so that DoModal returns. SetUp and TearDown create and destroy the two small icons in
// reverse order around the base fixture's program folder.
class FaceDialogs : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        resources::Install();
        // As the main dialog loads them at start-up.
        g_browseIcon = LoadSmallIcon(134);
        g_playSoundIcon = LoadSmallIcon(133);
    }
    void TearDown() override {
        win::DestroyIcon(g_browseIcon);
        win::DestroyIcon(g_playSoundIcon);
        ProgramFolderTest::TearDown();
    }

    // Loads a 16 by 16 icon by numeric resource id from the running module; LoadImageA returns a
    // generic handle, hence the cast.
    static win::HICON LoadSmallIcon(int id) {
        return reinterpret_cast<win::HICON>(win::LoadImageA(
            win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)),
            win::IMAGE_ICON, 16, 16, 0));
    }
    // Looks the control up through the dialog's own window, so it only works while the dialog
    // exists, that is inside script steps.
    static win::HWND Item(const ui::CWnd& dialog, int id) {
        return probe::Control(dialog.m_hWnd, id);
    }
    // The height of a row of the play-time list.
    static int ItemHeight(const ui::CWnd& options) {
        // CB_GETITEMHEIGHT with 0 asks for the height of the list's rows rather than of the
        // selection field.
        return static_cast<int>(
            win::SendMessageA(Item(options, 1041), win::CB_GETITEMHEIGHT, 0, 0));
    }
    // The settings file in the program folder; its absence after Cancel shows that nothing was
    // written.
    bool IniExists() const { return std::filesystem::exists(dir_.File("Wenmark.ini")); }
};

// Speed 12 is out of range and appears as 2, and g_playSpeed stays 2 even after Cancel, so the
// correction happens on opening and not on OK. Play time 9 matches no row of the list, so nothing
// is selected (-1).
TEST_F(FaceDialogs, OptionsShowTheSettingsAndAnOutOfRangeSpeedAsTwo) {
    g_playSpeed = 12;
    g_playTime = 9;
    g_alwaysHint = false;
    CProgramOptions options;
    Script script;
    script.Then([&] {
        EXPECT_EQ(probe::Text(options.m_hWnd), "Program options");
        EXPECT_EQ(probe::Text(Item(options, 1001)), "Play Speed        2  ");
        EXPECT_EQ(probe::SliderPosition(Item(options, 1045)), 2);
        EXPECT_EQ(probe::Selection(Item(options, 1041)), -1);
        EXPECT_FALSE(probe::Checked(Item(options, 1044)));
        EXPECT_TRUE(probe::Checked(Item(options, 1043)));
        EXPECT_EQ(probe::Text(Item(options, 1040)), "Wenmark.wav");
        // The sound file and its buttons follow "Play sound on startup".
        EXPECT_FALSE(probe::Enabled(Item(options, 1040)));
        EXPECT_FALSE(probe::Enabled(Item(options, 1036)));
        // Ticking this box is what enables the edit and the buttons checked in the next step.
        user::Click(probe::Centre(Item(options, 1047)));
    });
    script.Then([&] {
        EXPECT_TRUE(probe::Enabled(Item(options, 1040)));
        EXPECT_TRUE(probe::Enabled(Item(options, 1037)));
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(options.DoModal(), win::IDCANCEL);
    // Cancel writes no file and leaves g_settingsChanged false, although the speed was corrected.
    EXPECT_EQ(g_playSpeed, 2);
    EXPECT_FALSE(g_playSoundOnStart);
    EXPECT_FALSE(IniExists());
    EXPECT_FALSE(g_settingsChanged);
}

// Starts from play time 2 and shows what the list does when the play-again box is unticked: row 6
// is chosen and the list is disabled. Ticking the box again enables the list and keeps row 6.
// Choosing a row from a list that was forced on ticks the box once more.
TEST_F(FaceDialogs, NeverStopAndAlwaysPlayAgainInterlockUnderTheUsersClicks) {
    g_playTime = 2;
    CProgramOptions options;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(options, 1042))); });
    script.Then([&] {
        EXPECT_FALSE(probe::Checked(Item(options, 1042)));
        EXPECT_FALSE(probe::Enabled(Item(options, 1041)));
        EXPECT_EQ(probe::Selection(Item(options, 1041)), 6);
        user::Click(probe::Centre(Item(options, 1042)));
    });
    script.Then([&] {
        EXPECT_TRUE(probe::Enabled(Item(options, 1041)));
        EXPECT_EQ(probe::Selection(Item(options, 1041)), 6);
        // Unticked, the list is disabled; were it chosen from anyway, the box would tick again.
        user::Click(probe::Centre(Item(options, 1042)));
    });
    script.Then([&] {
        EXPECT_FALSE(probe::Checked(Item(options, 1042)));
        // The person cannot open a disabled list, so the test enables it directly to see how the
        // dialog answers a choice from it.
        win::EnableWindow(Item(options, 1041), win::TRUE);
        user::Click(probe::Centre(Item(options, 1041)));
    });
    script.Then([&] {
        // ComboLBox is the window class of a combo box's drop-down list, which opens as a window
        // of its own.
        const win::HWND list = win::FindWindowA("ComboLBox", nullptr);
        ASSERT_NE(list, nullptr);
        const win::RECT r = probe::ScreenRect(list);
        // The list shows a part of its seven items, scrolled to "Never Stop"; the scroll bar's
        // up arrow brings the first ones into view.
        EXPECT_LT(r.bottom - r.top - 2, 7 * ItemHeight(options));
        // Each click lands 9 pixels in from the top right corner, on the up arrow; seven clicks
        // are enough to scroll back over all seven rows.
        for (int i = 0; i < 7; ++i)
            user::Click(r.right - 9, r.top + 9);
    });
    script.Then([&] {
        const win::RECT r = probe::ScreenRect(win::FindWindowA("ComboLBox", nullptr));
        const int itemHeight = ItemHeight(options);
        // Centre of row 2: with rows 16 pixels high this is r.top + 1 + 32 + 8, that is r.top +
        // 41.
        user::Click((r.left + r.right) / 2 - 10, r.top + 1 + 2 * itemHeight + itemHeight / 2);
    });
    script.Then([&] {
        EXPECT_EQ(probe::Selection(Item(options, 1041)), 2);
        EXPECT_TRUE(probe::Checked(Item(options, 1042)));
        user::Press(win::VK_RETURN);
    });
    EXPECT_EQ(options.DoModal(), win::IDOK);
    EXPECT_TRUE(options.Saved());
    EXPECT_TRUE(g_settingsChanged);
    // Reloading from the file shows that OK wrote the values and did not merely keep them in the
    // globals.
    LoadSettings();
    EXPECT_EQ(g_playTime, 2);
    EXPECT_TRUE(g_alwaysPlayAgain);
}

// The default button only resets the controls: Cancel afterwards must leave the globals untouched
// and write no file.
TEST_F(FaceDialogs, DefaultChangesOnlyTheControlsAndCancelKeepsEverything) {
    g_alwaysOnTop = false;
    g_playSpeed = 7;
    g_soundFile = "C:\\x.wav";
    CProgramOptions options;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(options, 1161))); });
    script.Then([&] {
        EXPECT_TRUE(probe::Checked(Item(options, 1043)));
        EXPECT_EQ(probe::SliderPosition(Item(options, 1045)), 2);
        EXPECT_EQ(probe::Text(Item(options, 1001)), "Play Speed        2  ");
        EXPECT_EQ(probe::Text(Item(options, 1040)), "Wenmark.wav");
        EXPECT_EQ(probe::Selection(Item(options, 1041)), 6);
        // The picture is written while the defaults are shown; FacePicturePath decides its folder.
        EXPECT_TRUE(WriteWindowPng(options.m_hWnd, FacePicturePath(dir_, "face-options.png")));
        user::Click(probe::Centre(Item(options, win::IDCANCEL)));
    });
    EXPECT_EQ(options.DoModal(), win::IDCANCEL);
    EXPECT_FALSE(g_alwaysOnTop);
    EXPECT_EQ(g_playSpeed, 7);
    EXPECT_EQ(g_soundFile, "C:\\x.wav");
    EXPECT_FALSE(IniExists());
}

TEST_F(FaceDialogs, TheSoundChooserStoresTheChosenFullPathAndCancelKeepsIt) {
    g_playSoundOnStart = true;
    // A chosen name without an extension; the edit is expected to show it with ".wav" added.
    std::optional<std::string> choice = "/home/q/tunes/gong";
    desktop::SetFileChooserResponder([&](const desktop::FileChooserCall&) {
        return desktop::FileChooserAnswer{choice, 30};
    });
    CProgramOptions options;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(options, 1037))); });
    script.Then([&] {
        EXPECT_EQ(probe::Text(Item(options, 1040)), "/home/q/tunes/gong.wav");
        // An empty answer is a chooser the person closed without choosing, which must leave the
        // edit as it was.
        choice.reset();
        user::Click(probe::Centre(Item(options, 1037)));
    });
    script.Then([&] {
        EXPECT_EQ(probe::Text(Item(options, 1040)), "/home/q/tunes/gong.wav");
        user::Click(probe::Centre(Item(options, 1036)));
    });
    script.Then([&] { user::Press(win::VK_RETURN); });
    EXPECT_EQ(options.DoModal(), win::IDOK);
    // Both chooser openings are recorded; only the first one's parameters are checked.
    const auto calls = desktop::FileChoosers();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].open);
    EXPECT_EQ(calls[0].defaultExtension, "wav");
    EXPECT_EQ(calls[0].initialName, "*.wav");
    EXPECT_EQ(calls[0].filter, "");
    EXPECT_EQ(calls[0].flags, 6u);
    ASSERT_EQ(desktop::Sounds().size(), 1u);
    EXPECT_EQ(desktop::Sounds()[0].name, "/home/q/tunes/gong.wav");
    LoadSettings();
    EXPECT_EQ(g_soundFile, "/home/q/tunes/gong.wav");
}

// With default settings, OK writes each key as "name:=value". The second dialog cannot save, yet
// its choice still takes effect for the run.
TEST_F(FaceDialogs, OkWritesAllEightKeysOrSaysItCouldNotAndKeepsTheValues) {
    {
        CProgramOptions options;
        Script script;
        script.Then([&] { user::Press(win::VK_RETURN); });
        EXPECT_EQ(options.DoModal(), win::IDOK);
        // Read returns an optional; dereferencing it relies on OK having created the file.
        const std::string ini = *dir_.Read("Wenmark.ini");
        for (const char* key : {"PlaySpeed:=2", "AlwaysHint:=1", "MinimizeToTray:=0",
                                "AlwaysOnTop:=1", "AlwaysPlayAgain:=1", "PlayTime:=6",
                                "PlaySoundOnStart2:=0", "SoundFile:=Wenmark.wav"})
            EXPECT_NE(ini.find(key), std::string::npos) << key;
    }

    // Moving the module path into a folder that does not exist makes the settings file unwritable,
    // which shows that the file is kept beside the module.
    desktop::SetModulePath(dir_.File("gone/Tandry.exe"));
    CProgramOptions options;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(options, 1263))); });
    script.Then([&] { user::Press(win::VK_RETURN); });
    EXPECT_EQ(options.DoModal(), win::IDOK);
    EXPECT_FALSE(options.Saved());
    // The failure is reported in exactly one message box with the dialog's caption.
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop::MessageBoxes()[0].caption, "Program options");
    EXPECT_TRUE(g_minimizeToTray);
}

// The play button plays whatever the edit holds, unsaved, from the program folder and
// asynchronously. An empty edit plays nothing, so only one sound is recorded.
TEST_F(FaceDialogs, ThePlayButtonPlaysWhatTheEditShowsAndNothingWhenItIsEmpty) {
    CProgramOptions options;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(options, 1047))); });
    script.Then([&] {
        // As the person typed it: not saved, and played all the same, from the program's folder.
        win::SetWindowTextA(Item(options, 1040), "ding.wav");
        user::Click(probe::Centre(Item(options, 1036)));
    });
    script.Then([&] {
        win::SetWindowTextA(Item(options, 1040), "");
        user::Click(probe::Centre(Item(options, 1036)));
    });
    script.Then([&] { user::Press(win::VK_ESCAPE); });
    EXPECT_EQ(options.DoModal(), win::IDCANCEL);
    const std::vector<desktop::Sound> sounds = desktop::Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, dir_.File("ding.wav"));
    EXPECT_EQ(sounds[0].flags, win::SND_ASYNC);
    // Escape leaves the stored sound file as it was, whatever was typed into the edit.
    EXPECT_EQ(g_soundFile, "Wenmark.wav");
}

// Hovering over a link area changes the cursor. Each of the two link areas opens one page through
// the shell, and a click on the notice text opens nothing.
TEST_F(FaceDialogs, TheAboutBoxOpensTheMakersPagesFromItsTwoLinkAreas) {
    CAboutDlg about;
    Script script;
    // The id is captured by value because the returned step runs after clickIn has returned; a
    // reference to the parameter would dangle.
    const auto clickIn = [&](int id) {
        return [&, id] { user::Click(probe::Centre(Item(about, id))); };
    };
    script.Then([&] {
        EXPECT_EQ(probe::Text(about.m_hWnd), "About Quorle Tandry");
        EXPECT_FALSE(probe::Text(Item(about, 1000)).empty());
        EXPECT_FALSE(probe::Text(Item(about, 999)).empty());
        const win::POINT site = probe::Centre(Item(about, 1062));
        user::MoveTo(site.x, site.y);
    });
    script.Then([&] {
        EXPECT_EQ(desktop::CurrentCursorId(), 32649);
        EXPECT_TRUE(WriteWindowPng(about.m_hWnd, FacePicturePath(dir_, "face-about.png")));
    });
    // Then can be chained, so the two clicks become two separate steps.
    script.Then(clickIn(1062)).Then(clickIn(1063));
    script.Then([&] {
        const win::RECT notice = probe::ScreenRect(Item(about, 1000));
        // A click near the notice's corner lies outside both link areas; the count of two opened
        // pages below shows it opened nothing.
        user::Click(notice.left + 2, notice.top + 2);
    });
    script.Then([&] { user::Press(win::VK_RETURN); });
    EXPECT_EQ(about.DoModal(), win::IDOK);
    const std::vector<desktop::ShellOpen> opened = desktop::ShellOpens();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].file, "https://www.wenmark.com/");
    EXPECT_EQ(opened[1].file, "https://www.wenmark.com/contact-support.php");
    for (const desktop::ShellOpen& page : opened) {
        EXPECT_EQ(page.verb, "open");
        EXPECT_EQ(page.parameters, "");
        EXPECT_EQ(page.owner, nullptr);
        EXPECT_EQ(page.show, win::SW_SHOW);
    }
}

}  // namespace

namespace {

// Adds a topmost, visible main window so that RunOptionsDialog can be checked for the topmost
// state it applies to its owner. The options dialog is created inside RunOptionsDialog, so steps
// find it by its caption.
class OptionsCommand : public FaceDialogs {
  protected:
    void SetUp() override {
        FaceDialogs::SetUp();
        win::WNDCLASSA windowClass;
        windowClass.lpfnWndProc = &win::DefWindowProcA;
        windowClass.lpszClassName = "FaceTestMain";
        win::RegisterClassA(&windowClass);
        // WS_EX_TOPMOST matches the default AlwaysOnTop:=1, so the window starts in the state that
        // the settings describe.
        main_ = win::CreateWindowExA(win::WS_EX_TOPMOST, "FaceTestMain", "Quorle Tandry",
                                     win::WS_CAPTION | win::WS_VISIBLE, 40, 40, 233, 350, nullptr,
                                     nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        win::DestroyWindow(main_);
        FaceDialogs::TearDown();
    }
    bool Topmost() const { return probe::Topmost(main_); }
    // Finds the dialog only while it is open, so it is called only from script steps.
    win::HWND OpenOptions() const { return win::FindWindowA(nullptr, "Program options"); }

    win::HWND main_ = nullptr;
};

// The always-on-top box is unticked and then Escape is pressed: RunOptionsDialog returns false and
// neither the setting nor the window changes.
TEST_F(OptionsCommand, CancelChangesNeitherTheSettingsNorTheTopmostState) {
    Script script;
    script.Then([&] { user::Click(probe::Centre(probe::Control(OpenOptions(), 1043))); });
    script.Then([&] { user::Press(win::VK_ESCAPE); });
    EXPECT_FALSE(RunOptionsDialog(main_));
    EXPECT_TRUE(g_alwaysOnTop);
    EXPECT_TRUE(Topmost());
}

// OK applies the choices at once: the window loses its topmost state as soon as the setting is
// cleared.
TEST_F(OptionsCommand, OkTakesEffectAndFollowsAlwaysOnTop) {
    Script script;
    script.Then([&] {
        user::Click(probe::Centre(probe::Control(OpenOptions(), 1043)));
        user::Click(probe::Centre(probe::Control(OpenOptions(), 1263)));
    });
    script.Then([&] { user::Press(win::VK_RETURN); });
    EXPECT_TRUE(RunOptionsDialog(main_));
    EXPECT_FALSE(g_alwaysOnTop);
    EXPECT_TRUE(g_minimizeToTray);
    EXPECT_FALSE(Topmost());

    // A settings file that cannot be written keeps what the user chose for this run.
    desktop::SetModulePath(dir_.File("gone/Tandry.exe"));
    Script again;
    again.Then([&] { user::Click(probe::Centre(probe::Control(OpenOptions(), 1043))); });
    again.Then([&] { user::Press(win::VK_RETURN); });
    // It still returns true although the file could not be written, because the choice is applied
    // for this run.
    EXPECT_TRUE(RunOptionsDialog(main_));
    EXPECT_TRUE(g_alwaysOnTop);
    EXPECT_TRUE(g_minimizeToTray);
    EXPECT_TRUE(Topmost());
}

}  // namespace
