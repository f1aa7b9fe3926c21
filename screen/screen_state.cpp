/*
 * Defines the game-locating, stall and picture-name state with its start values: screen state 0,
 * no anchor, no previous window, names "unknown", and a picture rectangle of -1 on every side
 * until a picture is read.
 */
#include "screen/screen_state.h"

ScreenState g_screenState = 0;
bool g_anchorFound = false;
Point g_anchorMatch;
int g_searchAreaIndex = 0;
win::HWND g_previousGameWindow = nullptr;
win::DWORD g_gameWindowFoundTime = 0;
bool g_gameWindowSeen = false;
bool g_browserSetupPending = false;
bool g_resizeNeeded = false;
Point g_edgeMarkPoint;
win::RECT g_gameWindowRect;
win::RECT g_previousWindowRect;
bool g_anchorInLeftThird = false;

bool g_stalled = false;
win::DWORD g_stallStartPicture = 0;
win::DWORD g_stallStartDifference = 0;
win::DWORD g_stallLastHash = 0;
bool g_stallPictureTimed = false;
bool g_stallDifferenceTimed = false;

ui::CString g_foundPictureName = "unknown";
ui::CString g_lastPictureLookup = "unknown";
Rect g_pictureRect{-1, -1, -1, -1};
