#include "sim/host/person.h"

#include <algorithm>
#include <cstdio>

#include "app/main_dialog_steps.h"
#include "app/main_dialog_template.h"
#include "app/skin_dialog.h"
#include "desktop/desktop.h"
#include "screen/screen_state.h"
#include "sim/host/interruption.h"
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
// Photographs are taken while at most this many games have ended: the dialog is collapsed at the
// first game's end and expanded again at the second's, so that each face meets every kind of
// screen. The contact sheet is written when they end, and their memory given back.
constexpr int kPhotographedGames = 2;
// The figures a long run must keep flat start with the first game played wholly after the
// photographs: until its end the companion's own memory grows back to its steady size.
constexpr int kFirstMeasuredGame = kPhotographedGames + 2;
constexpr char kSheetName[] = "contact-sheet";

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

win::BOOL CountWaiting(win::HWND window, win::LPARAM waiting) {
    if (win::IsWindowVisible(window) && win::GetUpdateRect(window, nullptr, win::FALSE))
        ++*reinterpret_cast<int*>(waiting);
    return win::TRUE;
}

// Whether the window, or a window inside it, is shown and waits to be painted: the screen does
// not show it as it is yet.
bool WaitsForPaint(win::HWND window) {
    int waiting = 0;
    CountWaiting(window, reinterpret_cast<win::LPARAM>(&waiting));
    win::EnumChildWindows(window, &CountWaiting, reinterpret_cast<win::LPARAM>(&waiting));
    return waiting > 0;
}

}  // namespace

Person::Person(sim::Browser& browser, std::filesystem::path programFolder, win::DWORD spanMs,
               Screenshots& screenshots)
    : m_browser(browser),
      m_programFolder(std::move(programFolder)),
      m_spanMs(spanMs),
      m_screenshots(screenshots),
      m_photographer(screenshots),
      m_started(win::GetTickCount()) {}

win::DWORD Person::Elapsed() const {
    return win::GetTickCount() - m_started;
}

void Person::Tick() {
    auto* dialog = dynamic_cast<CSkinDialog*>(ui::AfxGetMainWnd());
    if (!dialog || !dialog->GetSafeHwnd() || m_closed) return;
    if (Interruption() != 0) {
        m_report.interruption = Interruption();
        Close(*dialog);
        return;
    }
    if (!m_arranged) Arrange(*dialog);
    CheckRefresh();
    // The photographs of a game are all taken before its end is measured.
    Photograph(*dialog);
    if (!m_autoPlay && std::string(dialog->Text(kActivitySlot)) == "Monitoring game..." &&
        (m_report.refreshed || Elapsed() >= kRefreshWaitMs)) {
        m_autoPlay = true;
        ClickButton(*dialog, kAutoPlayButton);
        std::printf("%s  AutoPlay switched on\n", Clock(Elapsed()).c_str());
    }
    if (!m_autoPlay) return;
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
    WatchPaints(dialog);
}

// The screen changes only as windows paint: the person looks after every paint of the game or
// the companion, besides every tick. A paint of the companion shows the reading it had then: the
// analysis of each step writes the screen state before the step hands its findings to the
// dialog.
void Person::WatchPaints(CSkinDialog& dialog) {
    m_dialog = &dialog;
    m_panel = win::GetDlgItem(dialog.GetSafeHwnd(), kPanelControl);
    const auto watch = [this](win::HWND window, Shown* shown) {
        m_paintWatches.push_back(std::make_unique<PaintWatch>(window, [this, shown] {
            if (shown) *shown = {g_screenState, m_looks};
            if (!m_closed) Photograph(*m_dialog);
        }));
    };
    watch(m_panel, &m_panelShown);
    watch(dialog.GetSafeHwnd(), &m_dialogShown);
    watch(m_browser.Window(), nullptr);
    watch(m_browser.Page(), nullptr);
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
    const int games = m_watch.Tally().games;
    if (games > kPhotographedGames) EndPhotography();
    const Figures figures = CurrentFigures(games);
    if (games >= kFirstMeasuredGame) m_report.figuresAtGameEnd.Add(figures);
    // A game counts once, at its first end screen, with the numbers that screen shows: so the
    // companion counts it, and so does the watch.
    std::printf("%s  game %d ended on %s: score %d, tokens %d  (handles %d, memory %.1f MiB)\n",
                Clock(Elapsed()).c_str(), games,
                sim::ScreenName(m_browser.GetGame().State()).c_str(), m_watch.LastScore(),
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
    if (!m_photographing) return;
    ++m_looks;
    const sim::Game& game = m_browser.GetGame();
    const win::RECT browser = WindowRect(m_browser.Window());
    const win::RECT companion = WindowRect(dialog.GetSafeHwnd());
    // Collapsed, the panel is hidden and the dialog's status line shows what there is.
    const Shown& shown = win::IsWindowVisible(m_panel) ? m_panelShown : m_dialogShown;
    m_photographer.Look({
        .look = m_looks,
        .scene = game.SceneIndex(),
        .round = game.Round(),
        .state = game.State(),
        .collapsed = Collapsed(dialog),
        .playing = std::string(dialog.Text(kActivitySlot)) == "Playing...",
        .shownState = shown.state,
        .shownAfterLooks = shown.afterLooks,
        .painted = !WaitsForPaint(dialog.GetSafeHwnd()) && !WaitsForPaint(m_browser.Window()),
        .area = {std::min(browser.left, companion.left), std::min(browser.top, companion.top),
                 std::max(browser.right, companion.right),
                 std::max(browser.bottom, companion.bottom)},
        .tick = Elapsed(),
    });
}

void Person::EndPhotography() {
    if (!m_photographing) return;
    m_photographing = false;
    m_photographer.Finish();
    m_report.notPhotographed = {m_photographer.Missing(false), m_photographer.Missing(true)};
    m_screenshots.WriteSheet(kSheetName);
    KeepLargeBlocksApart(false);
    m_report.photographsWritten = m_screenshots.AllWritten();
}

void Person::Close(CSkinDialog& dialog) {
    m_closed = true;
    m_report.closedInTime = !m_watch.OnEndScreen();
    EndPhotography();
    m_report.gameTally = m_watch.Tally();
    m_report.dialogTallies = {std::string(dialog.Text(kGamesSlot)),
                              std::string(dialog.Text(kHiScoreSlot)),
                              std::string(dialog.Text(kTokensSlot))};
    dialog.PostMessage(win::WM_CLOSE);
}
