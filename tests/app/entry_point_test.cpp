// The companion started as its entry point starts it: the application object runs the main
// dialog modally on the simulated desktop, a person opens the browser with the game beside it,
// uses the dialog's buttons and closes it at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"
#include "app/tandry_app.h"
#include "companion_fixture.h"
#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"
#include "sim/browser.h"
#include "support/reader_state.h"
#include "support/temp_dir.h"
#include "support/user_input.h"
#include "toolkit/capture.h"

CBaseTemplateApp theApp;

namespace {

// What the person at the desktop does, from a timer of the dialog thread every 100 ms. After a
// second the dialog is moved aside (it stays on top) and the browser comes up; then the test's
// own steps run; the dialog is closed once they are done or the time is up.
class Person {
  public:
    using Step = std::function<bool(Person&, CSkinDialog&)>;  // true when done

    Person(sim::BrowserOptions browser, Step step, win::DWORD limit)
        : browserOptions_(browser), step_(std::move(step)), limit_(limit) {}

    void Run() {
        self_ = this;
        started_ = win::GetTickCount();
        const win::UINT_PTR watch = win::SetTimer(nullptr, 0, 100, &Watch);
        result_ = ui::RunApplication();
        win::KillTimer(nullptr, watch);
        self_ = nullptr;
    }

    sim::Browser& Browser() { return *browser_; }
    bool closed = false;
    int result() const { return result_; }
    std::vector<std::string> activity;

  private:
    static void Watch(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
        Person& person = *self_;
        auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
        if (!dialog || person.closed) return;
        const std::string text = dialog->Text(kActivitySlot);
        if (!text.empty() && (person.activity.empty() || person.activity.back() != text)) {
            person.activity.push_back(text);
        }
        const win::DWORD now = win::GetTickCount() - person.started_;
        if (!person.browser_) {
            if (now < 1000) return;
            dialog->SetWindowPos(nullptr, 1000, 600, 0, 0,
                                 win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
            person.browser_ =
                std::make_unique<sim::Browser>(sim::Game::DefaultFlow(), person.browserOptions_);
            return;
        }
        if (person.step_(person, *dialog) || now > person.limit_) {
            person.closed = true;
            dialog->PostMessage(win::WM_CLOSE);
        }
    }

    static inline Person* self_ = nullptr;
    sim::BrowserOptions browserOptions_;
    Step step_;
    win::DWORD limit_;
    win::DWORD started_ = 0;
    std::unique_ptr<sim::Browser> browser_;
    int result_ = -1;
};

class EntryPointTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"mps.txt", "questions.txt"}) {
            std::filesystem::copy_file(std::filesystem::path(QUORLE_DATA_DIR) / file,
                                       dir_.File(file));
        }
        StartReaderDesktop();
        ResetCompanionState();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }
    void TearDown() override {
        desktop::SetModulePath("");
        EndReaderDesktop();
    }

    TempDir dir_;
};

TEST_F(EntryPointTest, TheCompanionFindsTheGameAsItAppearsAndCloses) {
    // A zoomed page hides the game until the companion has reset the zoom.
    sim::BrowserOptions zoomed;
    zoomed.zoom = 1.25;
    Person person(
        zoomed,
        [](Person&, CSkinDialog& dialog) {
            return dialog.Text(kActivitySlot) == "Monitoring game...";
        },
        20'000);
    person.Run();

    EXPECT_EQ(person.result(), 0);
    EXPECT_TRUE(person.closed);
    EXPECT_EQ(person.activity,
              (std::vector<std::string>{"Game Not Found", "searching for game area",
                                        "Searching for game area", "Monitoring game..."}));
    // The start-up refresh ran beside the program: a first run only writes the version.
    EXPECT_TRUE(std::filesystem::exists(dir_.File("version.current.dat")));
}

win::POINT CentreOf(const CSkinDialog& dialog, int id) {
    win::RECT rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The person presses AutoPlay and watches a whole game played; the tallies in the dialog's
// status line are what the game drew on its first end screen.
TEST_F(EntryPointTest, AutoPlayPlaysAWholeGameFromTheDialogsButton) {
    int games = 0;
    int hiScore = 0;
    int tokens = 0;
    bool pressed = false;
    bool onEndScreen = false;
    std::vector<std::string> shown;
    Person person(
        {},
        [&](Person& p, CSkinDialog& dialog) {
            const sim::Game& game = p.Browser().GetGame();
            const bool end = game.Button(14) || game.Button(19);
            if (end && !onEndScreen) {
                ++games;
                hiScore = std::max(hiScore, game.Score());
                tokens += game.Tokens();
            }
            onEndScreen = end;
            if (!pressed) {
                if (dialog.Text(kActivitySlot) != "Monitoring game..." ||
                    !dialog.GetDlgItem(kAutoPlayButton)->IsWindowEnabled()) {
                    return false;
                }
                user::Click(CentreOf(dialog, kAutoPlayButton));
                pressed = true;
                return false;
            }
            // A few seconds into the second game.
            if (game.Round() != 1 || game.SceneIndex() != 2) return false;
            shown = {dialog.Text(kGamesSlot), dialog.Text(kHiScoreSlot), dialog.Text(kTokensSlot)};
            return true;
        },
        120'000);
    person.Run();

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(g_autoPlay);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Games: " + std::to_string(games),
                                               "HiScore: " + std::to_string(hiScore),
                                               "Tokens: " + std::to_string(tokens)}));
}

}  // namespace
