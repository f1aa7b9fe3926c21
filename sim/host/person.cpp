#include "sim/host/person.h"

#include <algorithm>
#include <cstdio>

#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"
#include "desktop/desktop.h"
#include "screen/screen_state.h"
#include "sim/host/knowledge_files.h"
#include "solver/question_file.h"
#include "support/user_input.h"
#include "ui/ui.h"

namespace {

// How long the person waits for the refresh before playing with the files there are.
constexpr win::DWORD kRefreshWaitMs = 60'000;
// How long past the span a game may take to be counted before the person closes anyway.
constexpr win::DWORD kOverrunMs = 10 * 60'000;
constexpr int kGap = 8;
// Screenshots are taken while at most this many games have ended: expanded during the first and
// the third game, collapsed during the second, so that each face meets every kind of screen. The
// pictures kept for the contact sheet are memory the later games must not be blamed for.
constexpr int kPhotographedGames = 2;

std::string Clock(win::DWORD ms) {
    const unsigned seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%u:%02u:%02u", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

win::RECT WindowRect(win::HWND window) {
    win::RECT r{};
    win::GetWindowRect(window, &r);
    return r;
}

}  // namespace

Person::Person(sim::Browser& browser, std::filesystem::path programFolder, win::DWORD spanMs,
               Screenshots& screenshots)
    : m_browser(browser),
      m_programFolder(std::move(programFolder)),
      m_spanMs(spanMs),
      m_photographer(screenshots),
      m_started(win::GetTickCount()) {}

win::DWORD Person::Elapsed() const {
    return win::GetTickCount() - m_started;
}

void Person::Tick() {
    auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
    if (!dialog || !dialog->GetSafeHwnd() || m_closed) return;
    if (!m_arranged) Arrange(*dialog);
    CheckRefresh();
    if (!m_autoPlay && std::string(dialog->Text(kActivitySlot)) == "Monitoring game..." &&
        (m_report.refreshed || Elapsed() >= kRefreshWaitMs)) {
        m_autoPlay = true;
        ClickButton(*dialog, kAutoPlayButton);
        std::printf("%s  AutoPlay switched on\n", Clock(Elapsed()).c_str());
    }
    if (!m_autoPlay) return;
    // The photographs of a game are all taken before its end is measured.
    Photograph(*dialog);
    WatchGame(*dialog);
    if (Elapsed() >= m_spanMs && (!m_watch.OnEndScreen() || Elapsed() >= m_spanMs + kOverrunMs)) {
        Close(*dialog);
    }
}

// The dialog stays on top: it goes beside the browser, not over the game.
void Person::Arrange(CSkinDialog& dialog) {
    m_arranged = true;
    const win::RECT companion = WindowRect(dialog.GetSafeHwnd());
    m_expandedHeight = companion.bottom - companion.top;
    const win::RECT browser = WindowRect(m_browser.Window());
    dialog.SetWindowPos(nullptr, browser.right + kGap, browser.top, 0, 0,
                        win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Person::CheckRefresh() {
    if (m_report.refreshed) return;
    const LocalKnowledge local = ReadLocalKnowledge(m_programFolder);
    const std::shared_ptr<const QnaList> loaded = PublishedQuestions();
    if (local.version != kNewerVersion || !loaded ||
        static_cast<int>(loaded->size()) != local.questionRecords) {
        return;
    }
    m_report.refreshed = true;
    std::printf("%s  knowledge files refreshed: version %s -> %s, %d question records loaded\n",
                Clock(Elapsed()).c_str(), kOlderVersion, local.version.c_str(),
                local.questionRecords);
}

// A person's click in the middle of the button, at screen coordinates; the hand then goes back
// where it was, so that the button does not keep the mouse.
void Person::ClickButton(CSkinDialog& dialog, int id) {
    win::POINT before{};
    win::GetCursorPos(&before);
    const win::RECT r = WindowRect(win::GetDlgItem(dialog.GetSafeHwnd(), id));
    user::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    user::MoveTo(before.x, before.y);
}

void Person::WatchGame(CSkinDialog& dialog) {
    if (!m_watch.Watch(m_browser.GetGame())) return;
    // The desktop records every synthesised input for tests; a long run measures the program,
    // not that record.
    desktop::ClearInputLog();
    const Figures figures = CurrentFigures(m_watch.Tally().games);
    if (m_watch.Tally().games > kPhotographedGames) m_report.figuresAtGameEnd.Add(figures);
    std::printf("%s  game %d: score %d, tokens %d  (handles %d, memory %.1f MiB)\n",
                Clock(Elapsed()).c_str(), m_watch.Tally().games, m_watch.LastScore(),
                m_watch.LastTokens(), figures.handles, figures.residentKiB / 1024.0);
    // The second game is watched collapsed, the ones after it expanded again.
    if (m_watch.Tally().games == 1 || (m_watch.Tally().games == 2 && Collapsed(dialog))) {
        ClickButton(dialog, kCollapseButton);
    }
}

// Told by the window's height, so that a click the dialog ignored is not taken for a collapse.
bool Person::Collapsed(CSkinDialog& dialog) const {
    const win::RECT companion = WindowRect(dialog.GetSafeHwnd());
    return companion.bottom - companion.top < m_expandedHeight;
}

void Person::Photograph(CSkinDialog& dialog) {
    if (m_watch.Tally().games > kPhotographedGames) {
        m_photographer.Finish();
        return;
    }
    const sim::Game& game = m_browser.GetGame();
    const win::RECT browser = WindowRect(m_browser.Window());
    const win::RECT companion = WindowRect(dialog.GetSafeHwnd());
    m_photographer.Look({
        .scene = game.SceneIndex(),
        .round = game.Round(),
        .state = game.State(),
        .collapsed = Collapsed(dialog),
        .playing = std::string(dialog.Text(kActivitySlot)) == "Playing...",
        .read = g_screenState == game.State(),
        .area = {std::min(browser.left, companion.left), std::min(browser.top, companion.top),
                 std::max(browser.right, companion.right),
                 std::max(browser.bottom, companion.bottom)},
        .tick = Elapsed(),
    });
}

void Person::Close(CSkinDialog& dialog) {
    m_closed = true;
    m_report.closedInTime = !m_watch.OnEndScreen();
    m_photographer.Finish();
    m_report.notPhotographed = m_photographer.Missing();
    m_report.gameTally = m_watch.Tally();
    m_report.dialogTallies = {std::string(dialog.Text(kGamesSlot)),
                              std::string(dialog.Text(kHiScoreSlot)),
                              std::string(dialog.Text(kTokensSlot))};
    dialog.PostMessage(win::WM_CLOSE);
}
