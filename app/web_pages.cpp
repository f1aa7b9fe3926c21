/*
 * Opens game-site pages chosen by menu command, found by a linear search of kGamePages, and opens
 * any address through the shell's open verb.
 */
#include "app/web_pages.h"

#include <string>

bool OpenGamePage(win::UINT command) {
    for (const GamePage& page : kGamePages) {
        if (page.command != command) continue;
        OpenWebPage((std::string(kGameSite) + page.path).c_str(), nullptr);
        return true;
    }
    return false;
}

void OpenWebPage(const char* address, const char* parameters) {
    win::ShellExecuteA(nullptr, "open", address, parameters, nullptr, win::SW_SHOW);
}
