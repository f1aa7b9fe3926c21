// The framework's file chooser as the program asks it, answered by the scripted person.
#include <optional>
#include <string>

#include "desktop/shell_script.h"
#include "ui/ui_fixture.h"

namespace {

using FileDialogTest = UiTest;

constexpr win::DWORD kSoundFlags = win::OFN_HIDEREADONLY | win::OFN_OVERWRITEPROMPT;

// The person answers every chooser with this path (none: Cancel) after a second of thought,
// and notes whether the owner could still be used meanwhile.
struct Chooser {
    std::optional<std::string> answer;
    win::HWND owner = nullptr;
    bool ownerEnabledWhileUp = true;
    Chooser() {
        desktop::SetFileChooserResponder([this](const desktop::FileChooserCall& call) {
            if (call.owner) ownerEnabledWhileUp = win::IsWindowEnabled(call.owner);
            return desktop::FileChooserAnswer{answer, 1000};
        });
    }
};

TEST_F(FileDialogTest, OkGivesTheFullPathAfterTheOneModalLoopRanTheTimers) {
    ui::CDialog parent(demo::kDialogId);
    ASSERT_TRUE(parent.Create(demo::kDialogId));
    Chooser person;
    person.answer = "C:\\sounds\\bell";
    static int ticks = 0;
    const win::UINT_PTR timer = win::SetTimer(
        nullptr, 0, 100, [](win::HWND, win::UINT, win::UINT_PTR, win::DWORD) { ++ticks; });
    const win::DWORD start = win::GetTickCount();
    ui::CFileDialog chooser(win::TRUE, "wav", "*.wav", kSoundFlags, nullptr, &parent);
    ASSERT_EQ(chooser.DoModal(), win::IDOK);
    win::KillTimer(nullptr, timer);
    EXPECT_EQ(win::GetTickCount() - start, 1000u);
    EXPECT_GE(ticks, 9);
    // The default extension completes a name that has none.
    EXPECT_EQ(chooser.GetPathName(), "C:\\sounds\\bell.wav");
    EXPECT_FALSE(person.ownerEnabledWhileUp);
    EXPECT_TRUE(win::IsWindowEnabled(parent.m_hWnd));

    const auto calls = desktop::FileChoosers();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].open);
    EXPECT_EQ(calls[0].owner, parent.m_hWnd);
    EXPECT_EQ(calls[0].defaultExtension, "wav");
    EXPECT_EQ(calls[0].initialName, "*.wav");
    EXPECT_EQ(calls[0].flags, 6u);
    EXPECT_EQ(calls[0].filter, "");
}

TEST_F(FileDialogTest, CancelLeavesTheInitialName) {
    Chooser person;
    ui::CFileDialog chooser(win::TRUE, "wav", "*.wav", kSoundFlags);
    EXPECT_EQ(chooser.DoModal(), win::IDCANCEL);
    EXPECT_EQ(chooser.GetPathName(), "*.wav");
    ASSERT_EQ(desktop::FileChoosers().size(), 1u);
    EXPECT_EQ(desktop::FileChoosers()[0].owner, nullptr);  // no parent and no main window
}

TEST_F(FileDialogTest, TheFrameworksFilterAndModeReachTheChooser) {
    Chooser person;
    person.answer = "/home/q/notes.txt";
    ui::CFileDialog save(win::FALSE, nullptr, nullptr, 0, "Text|*.txt|All files|*.*||");
    EXPECT_EQ(save.DoModal(), win::IDOK);
    EXPECT_EQ(save.GetPathName(), "/home/q/notes.txt");
    // A filter missing its closing bars still ends.
    ui::CFileDialog open(win::TRUE, nullptr, nullptr, 0, "Sounds|*.wav");
    EXPECT_EQ(open.DoModal(), win::IDOK);
    const auto calls = desktop::FileChoosers();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].open);
    EXPECT_EQ(calls[0].filter, "Text|*.txt|All files|*.*");
    EXPECT_EQ(calls[0].initialName, "");
    EXPECT_TRUE(calls[1].open);
    EXPECT_EQ(calls[1].filter, "Sounds|*.wav");
}

TEST_F(FileDialogTest, ThePathBufferHoldsTheClassic259Characters) {
    Chooser person;
    const std::string stem = "/" + std::string(win::MAX_PATH - 6, 'a');  // 255 characters
    struct Case {
        std::string answer;
        win::INT_PTR result;
        std::string path;
    };
    const Case cases[] = {
        {stem + ".wav", win::IDOK, stem + ".wav"},
        {stem, win::IDOK, stem + ".wav"},  // the extension it gets is part of what must fit
        // One character more does not fit: nothing is changed.
        {stem + "a.wav", win::IDCANCEL, "*.wav"},
        {stem + "a", win::IDCANCEL, "*.wav"},
    };
    for (const Case& c : cases) {
        person.answer = c.answer;
        ui::CFileDialog chooser(win::TRUE, "wav", "*.wav", kSoundFlags);
        EXPECT_EQ(chooser.DoModal(), c.result) << c.answer.size();
        EXPECT_EQ(chooser.GetPathName(), c.path) << c.answer.size();
    }
    // An initial name longer than the buffer is cut to fit.
    ui::CFileDialog chooser(win::TRUE, nullptr, std::string(400, 'n').c_str(), 0);
    EXPECT_EQ(chooser.GetPathName(), std::string(win::MAX_PATH - 1, 'n'));
    person.answer.reset();
    EXPECT_EQ(chooser.DoModal(), win::IDCANCEL);
    EXPECT_EQ(desktop::FileChoosers().back().initialName.size(), win::MAX_PATH - 1);
}

}  // namespace
