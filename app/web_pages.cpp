#include "app/web_pages.h"

#include <string>

bool OpenGamePage(win::UINT command) {
    for (const GamePage& page : kGamePages) {
        if (page.command != command) continue;
        OpenWebPage((std::string(kGameSite) + page.path).c_str());
        return true;
    }
    return false;
}

void OpenWebPage(const char* address) {
    win::ShellExecuteA(nullptr, "open", address, nullptr, nullptr, win::SW_SHOW);
}
