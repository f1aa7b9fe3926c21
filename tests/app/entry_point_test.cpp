// The companion started as its entry point starts it: the application object runs the main
// dialog modally on the simulated desktop, the browser with the game appears, and a person
// closes the dialog at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/skin_dialog.h"
#include "app/tandry_app.h"
#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"
#include "sim/browser.h"
#include "support/reader_state.h"
#include "support/temp_dir.h"
#include "toolkit/capture.h"

CBaseTemplateApp theApp;

namespace {

// What the person at the desktop does, from a timer of the dialog thread: after a second the
// dialog is moved aside and the browser comes up; the dialog is closed once it monitors the game.
struct Person {
    std::unique_ptr<sim::Browser> browser;
    std::vector<std::string> activity;
    win::DWORD started = 0;
    bool closed = false;
};
Person* g_person = nullptr;

void Watch(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
    Person& person = *g_person;
    auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
    if (!dialog || person.closed) return;
    const std::string text = dialog->Text(0);
    if (!text.empty() && (person.activity.empty() || person.activity.back() != text)) {
        person.activity.push_back(text);
    }
    const win::DWORD now = win::GetTickCount() - person.started;
    if (!person.browser && now >= 1000) {
        // The dialog stays on top: it goes beside the browser, not over the game.
        dialog->SetWindowPos(nullptr, 1000, 600, 0, 0,
                             win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
        sim::BrowserOptions zoomed;
        zoomed.zoom = 1.25;
        person.browser = std::make_unique<sim::Browser>(sim::Game::DefaultFlow(), zoomed);
    }
    if (text == "Monitoring game..." || now > 20'000) {
        person.closed = true;
        dialog->PostMessage(win::WM_CLOSE);
    }
}

TEST(EntryPoint, TheCompanionFindsTheGameAsItAppearsAndCloses) {
    TempDir dir;
    for (const char* file : {"mps.txt", "questions.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(QUORLE_DATA_DIR) / file, dir.File(file));
    }
    StartReaderDesktop();
    desktop::SetModulePath(dir.File("Tandry.exe"));
    InitBlankFlagString();
    Person person;
    g_person = &person;
    person.started = win::GetTickCount();
    const win::UINT_PTR watch = win::SetTimer(nullptr, 0, 100, &Watch);

    EXPECT_EQ(ui::RunApplication(), 0);
    win::KillTimer(nullptr, watch);
    EXPECT_TRUE(person.closed);
    EXPECT_EQ(person.activity,
              (std::vector<std::string>{"Game Not Found", "searching for game area",
                                        "Searching for game area", "Monitoring game..."}));
    // The start-up refresh ran beside the program: a first run only writes the version.
    EXPECT_TRUE(std::filesystem::exists(dir.File("version.current.dat")));

    person.browser.reset();
    g_person = nullptr;
    desktop::SetModulePath("");
    EndReaderDesktop();
}

}  // namespace
