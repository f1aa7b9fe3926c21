/*
 * Finds the top-level window that shows the game, and descendant windows whose title or class text
 * matches include and exclude lists. Candidate listing runs EnumWindows with a callback that keeps
 * visible, unminimized, titled windows of a large enough size and an unexcluded class.
 * GameScreen::FindGameWindow takes the first eligible candidate, confirms it with a hit test at
 * the anchor when one is known, and remembers it in g_lastGameWindow for later calls. Child
 * searches hand a WindowFilter to EnumChildWindows through the LPARAM; the callback reads each
 * window's text with the chosen reader and stops at the first match.
 */
#include "screen/window_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "screen/game_screen.h"
#include "screen/program_state.h"

// Set only by FindGameWindow, after the anchor hit test confirms a candidate, and cleared there
// when a later search fails.
win::HWND g_lastGameWindow = nullptr;

namespace {

// Classes of shell, tool and helper windows that never show the game.
constexpr std::array<std::string_view, 40> kExcludedClasses = {"ThumbnailClass",
                                                               "Button",
                                                               "Shell_TrayWnd",
                                                               "Progman",
                                                               "SysListView32",
                                                               "SHELLDLL_DefView",
                                                               "SysHeader",
                                                               "CabinetWClass",
                                                               "Desktop User Picture",
                                                               "DV2ControlHost",
                                                               "SideBar",
                                                               "tooltips_class",
                                                               "WorkerW",
                                                               "Internet Explorer_Hidden",
                                                               "ComboLBox",
                                                               "ThumbnailStackClass",
                                                               "#32770",
                                                               "libBRDlg",
                                                               "TCallMonitorForm",
                                                               "HwndWrapper",
                                                               "WindowsForms",
                                                               "ACMON",
                                                               "tSkMainForm",
                                                               "ROCKETDOCK",
                                                               "wndclass NumLock OSD",
                                                               "BasicWindow",
                                                               "TStarForm",
                                                               "RfFloatingBar",
                                                               "TForm1",
                                                               "Afx:0000000000400000:0",
                                                               "CompatWindowDesktop",
                                                               "StartMenuSearchPane",
                                                               "MagnifierWindow",
                                                               "SymHTMLDialog",
                                                               "Windows.UI.Core.CoreWindow",
                                                               "PokkiSimpleAppClass",
                                                               "OSKMainClass",
                                                               "CisMainWizard",
                                                               "OtakuSoftware",
                                                               "Qt5QWindow"};

// Without case sensitivity each byte pair is compared after std::tolower, cast through unsigned
// char so bytes above 127 are valid arguments. Only plain letters fold, so "Abc" holds "aB".
bool Contains(std::string_view text, std::string_view part, bool caseSensitive) {
    if (caseSensitive) return text.find(part) != std::string_view::npos;
    const auto equalIgnoringCase = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equalIgnoringCase) !=
           text.end();
}

using TextReader = int (*)(win::HWND, win::LPSTR, int);

// TRUE keeps EnumChildWindows going and FALSE stops it, so found is left set only on the window
// where the walk stops. A window whose text reads empty is passed over. Every include text must
// appear and no exclude text may; with both lists empty, the first window with any text matches.
win::BOOL MatchChild(win::HWND window, WindowFilter& filter, TextReader read) {
    // The reader's returned length trims the buffer to the text actually copied; a negative return
    // is taken as 0.
    std::string text(16768, '\0');
    text.resize(static_cast<size_t>(std::max(0, read(window, text.data(), 16768))));
    if (text.empty()) return win::TRUE;
    for (const std::string& include : filter.includeTexts) {
        if (!Contains(text, include, filter.caseSensitive)) {
            filter.found = nullptr;
            return win::TRUE;
        }
    }
    for (const std::string& exclude : filter.excludeTexts) {
        if (Contains(text, exclude, filter.caseSensitive)) {
            filter.found = nullptr;
            return win::TRUE;
        }
    }
    filter.found = window;
    return win::FALSE;
}

win::HWND FindChild(win::HWND parent, const std::vector<std::string>& include,
                    const std::vector<std::string>& exclude, bool caseSensitive,
                    win::WNDENUMPROC proc) {
    // The filter lives on this stack frame; EnumChildWindows returns only after its last callback,
    // so the pointer stays valid. Descendants at every depth are visited.
    WindowFilter filter{include, exclude, caseSensitive, nullptr};
    win::EnumChildWindows(parent, proc, reinterpret_cast<win::LPARAM>(&filter));
    return filter.found;
}

}  // namespace

// Always returns TRUE so every top-level window is considered. A window that is 451 by 401 passes
// the size test; one that is 450 by 900 does not.
win::BOOL EnumCandidateWindowProc(win::HWND window, win::LPARAM list) {
    if (!win::IsWindowVisible(window) ||
        (static_cast<win::DWORD>(win::GetWindowLongA(window, win::GWL_STYLE)) & win::WS_MINIMIZE) !=
            0) {
        return win::TRUE;
    }
    char title[250] = {};
    if (win::GetWindowTextA(window, title, sizeof(title)) <= 0) return win::TRUE;
    char className[100] = {};
    win::GetClassNameA(window, className, sizeof(className));
    const std::string_view classView(className);
    // The test is a case-sensitive substring match, so a class name that merely contains an entry,
    // such as one with a suffix, is also skipped.
    for (std::string_view excluded : kExcludedClasses) {
        if (classView.find(excluded) != std::string_view::npos) return win::TRUE;
    }
    if (std::string_view(title).find("Microsoft Store") != std::string_view::npos) {
        return win::TRUE;
    }
    win::RECT rect;
    win::GetWindowRect(window, &rect);
    if (rect.right - rect.left > 450 && rect.bottom - rect.top > 400) {
        reinterpret_cast<WindowList*>(list)->push_back(window);
    }
    return win::TRUE;
}

// Appends to whatever the list already holds; the count returned is the list's full size.
int ListCandidateWindows(WindowList& list) {
    win::EnumWindows(EnumCandidateWindowProc, reinterpret_cast<win::LPARAM>(&list));
    return static_cast<int>(list.size());
}

win::BOOL EnumChildByTitleProc(win::HWND window, win::LPARAM filter) {
    return MatchChild(window, *reinterpret_cast<WindowFilter*>(filter), win::GetWindowTextA);
}

win::BOOL EnumChildByClassProc(win::HWND window, win::LPARAM filter) {
    return MatchChild(window, *reinterpret_cast<WindowFilter*>(filter), win::GetClassNameA);
}

win::HWND FindChildWindowByTitle(win::HWND parent, const std::vector<std::string>& include,
                                 const std::vector<std::string>& exclude, bool caseSensitive) {
    return FindChild(parent, include, exclude, caseSensitive, EnumChildByTitleProc);
}

win::HWND FindChildWindowByClass(win::HWND parent, const std::vector<std::string>& include,
                                 const std::vector<std::string>& exclude, bool caseSensitive) {
    return FindChild(parent, include, exclude, caseSensitive, EnumChildByClassProc);
}

win::HWND FindChildWindowByTitleText(win::HWND parent, const std::string& text,
                                     bool caseSensitive) {
    return FindChildWindowByTitle(parent, {text}, {}, caseSensitive);
}

win::HWND FindChildWindowByClassText(win::HWND parent, const std::string& text,
                                     bool caseSensitive) {
    return FindChildWindowByClass(parent, {text}, {}, caseSensitive);
}

// With no anchor, the first candidate that is neither g_mainWnd nor the desktop wins, and
// g_lastGameWindow is left as it was. With an anchor, that same first candidate must own the
// anchor pixel; otherwise the search fails without trying later candidates.
bool GameScreen::FindGameWindow() {
    m_gameWindow = nullptr;
    const win::HWND desktopWindow = win::GetDesktopWindow();
    // A remembered window that still exists, shows and is not iconic is reused without
    // enumerating.
    if (win::IsWindow(g_lastGameWindow) && win::IsWindowVisible(g_lastGameWindow) &&
        !win::IsIconic(g_lastGameWindow) && g_lastGameWindow != desktopWindow) {
        m_gameWindow = g_lastGameWindow;
        return true;
    }
    WindowList candidates;
    ListCandidateWindows(candidates);
    // The anchor counts as known when either coordinate is set.
    const bool anchorKnown = m_anchorX != 0 || m_anchorY != 0;
    for (win::HWND candidate : candidates) {
        if (candidate == g_mainWnd || candidate == desktopWindow || m_gameWindow != nullptr) {
            continue;
        }
        m_gameWindow = candidate;
        // A stale g_lastGameWindow that failed the fast path skips this hit test. Because it
        // differs from the candidate, the check below then clears it and fails, and the next call
        // starts afresh.
        if (anchorKnown && g_lastGameWindow == nullptr) {
            const Point anchor = WindowPointToScreenPt(candidate, m_anchorX, m_anchorY);
            // WindowFromPoint often returns a child window, so its top-level ancestor is compared
            // instead. A window covering the anchor makes the test fail.
            if (TopLevelAncestor(win::WindowFromPoint({anchor.x, anchor.y})) == candidate) {
                g_lastGameWindow = candidate;
            }
        }
        if (anchorKnown && g_lastGameWindow != m_gameWindow) {
            g_lastGameWindow = nullptr;
            m_gameWindow = nullptr;
            return false;
        }
    }
    return m_gameWindow != nullptr;
}
