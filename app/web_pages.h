// The web pages the menus and the about box open in the default browser.
#pragma once

#include "win/win.h"

// The game site's pages, by menu command: "Topics" and the room pages, which no menu shows.
struct GamePage {
    win::UINT command;
    const char* path;
};
inline constexpr GamePage kGamePages[] = {
    {32778, "/games/quorless"},      {32779, "/games/quack?tab=teens"},
    {32782, "/games/quack?tab=20s"}, {32783, "/games/quack?tab=30s"},
    {32784, "/games/quack?tab=40s"}, {32785, "/games/quack?tab=50"},
};

inline constexpr char kGameSite[] = "http://www.dozo.com";
inline constexpr char kMakerSite[] = "https://www.wenmark.com/";
inline constexpr char kMakerSupportPage[] = "https://www.wenmark.com/contact-support.php";
// What the about box shows for the two links.
inline constexpr char kMakerSiteName[] = "www.wenmark.com";
inline constexpr char kMakerSupportAddress[] = "support@wenmark.com";

// Opens the game site's page for the command; false for a command without a page.
bool OpenGamePage(win::UINT command);
// Opens a full address; what the shell answers is not used.
void OpenWebPage(const char* address);
