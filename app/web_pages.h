// The web pages the menus and the about box open in the default browser.
#pragma once

#include "win/win.h"

// The game site's pages, by menu command: "Topics" and the room pages, which no menu shows.
enum GamePageCommand : win::UINT {
    kTopicsCommand = 32778,
    kRoomTeensCommand = 32779,
    kRoom20sCommand = 32782,
    kRoom30sCommand = 32783,
    kRoom40sCommand = 32784,
    kRoom50sCommand = 32785,
};
struct GamePage {
    win::UINT command;
    const char* path;
};
inline constexpr GamePage kGamePages[] = {
    {kTopicsCommand, "/games/quorless"},       {kRoomTeensCommand, "/games/quack?tab=teens"},
    {kRoom20sCommand, "/games/quack?tab=20s"}, {kRoom30sCommand, "/games/quack?tab=30s"},
    {kRoom40sCommand, "/games/quack?tab=40s"}, {kRoom50sCommand, "/games/quack?tab=50"},
};

inline constexpr char kGameSite[] = "http://www.dozo.com";
inline constexpr char kMakerSite[] = "https://www.wenmark.com/";
inline constexpr char kMakerSupportPage[] = "https://www.wenmark.com/contact-support.php";
// What the about box shows for the two links.
inline constexpr char kMakerSiteName[] = "www.wenmark.com";
inline constexpr char kMakerSupportAddress[] = "support@wenmark.com";

// Opens the game site's page for the command; false for a command without a page.
bool OpenGamePage(win::UINT command);
// Opens a full address with the given parameters (none for a null pointer); what the shell
// answers is not used.
void OpenWebPage(const char* address, const char* parameters);
