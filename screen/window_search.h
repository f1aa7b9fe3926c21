// Finding the browser window that shows the game, and child windows by title or class.
#pragma once

#include <string>
#include <vector>

#include "win/win.h"

using WindowList = std::vector<win::HWND>;

// The game window kept from tick to tick once the game was located in it.
extern win::HWND g_lastGameWindow;

struct WindowFilter {
    std::vector<std::string> includeTexts;
    std::vector<std::string> excludeTexts;
    bool caseSensitive = false;
    win::HWND found = nullptr;
};

// Appends the visible top-level windows that may show the game, topmost first.
int ListCandidateWindows(WindowList& list);
win::BOOL EnumCandidateWindowProc(win::HWND window, win::LPARAM list);
win::BOOL EnumChildByTitleProc(win::HWND window, win::LPARAM filter);
win::BOOL EnumChildByClassProc(win::HWND window, win::LPARAM filter);

// The first descendant (in enumeration order) whose text holds every include text and no
// exclude text; null when none.
win::HWND FindChildWindowByTitle(win::HWND parent, const std::vector<std::string>& include,
                                 const std::vector<std::string>& exclude, bool caseSensitive);
win::HWND FindChildWindowByClass(win::HWND parent, const std::vector<std::string>& include,
                                 const std::vector<std::string>& exclude, bool caseSensitive);
win::HWND FindChildWindowByTitleText(win::HWND parent, const std::string& text, bool caseSensitive);
win::HWND FindChildWindowByClassText(win::HWND parent, const std::string& text, bool caseSensitive);
