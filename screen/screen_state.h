// Program-wide state of locating the game, written once per tick on the dialog thread.
#pragma once

#include "toolkit/geometry.h"
#include "ui/cstring.h"
#include "win/win.h"

// 0 = no game found; 1-14 = the screen recognised by its anchor template.
using ScreenState = int;
constexpr ScreenState kSpotTheDifference = 9;
constexpr ScreenState kHiddenObjects = 11;
constexpr ScreenState kEndOfGame = 12;

extern ScreenState g_screenState;
extern bool g_anchorFound;
extern Point g_anchorMatch;
// 1-6: the part of the window searched in turn; 7: around the last anchor.
extern int g_searchAreaIndex;
extern win::HWND g_previousGameWindow;
extern win::DWORD g_gameWindowFoundTime;
// Some call of LocateGame has found a game window; the first one starts g_gameWindowFoundTime.
extern bool g_gameWindowSeen;
// A new game window was seen and its zoom reset has not run yet.
extern bool g_browserSetupPending;
extern bool g_resizeNeeded;
extern Point g_edgeMarkPoint;
extern win::RECT g_gameWindowRect;
extern win::RECT g_previousWindowRect;
// A state-12 anchor accepted by its colour tests lay in the left third of the window.
extern bool g_anchorInLeftThird;

// The picture of screen 11 or 9 has stopped changing during auto-play.
extern bool g_stalled;
extern win::DWORD g_stallStartPicture;
extern win::DWORD g_stallStartDifference;
extern win::DWORD g_stallLastHash;
// The stall clock of screen 11 or 9 has run once in this process; its first run starts it as if
// the limit had passed already.
extern bool g_stallPictureTimed;
extern bool g_stallDifferenceTimed;

// The picture name once found, used without lookup while the game stays located, and the
// outcome of the last whole-file lookup; both "unknown" when none.
extern ui::CString g_foundPictureName;
extern ui::CString g_lastPictureLookup;
// The inclusive rectangle a hint point must lie in; -1 on every side until a picture is read.
extern Rect g_pictureRect;
