/*
 * Defines the settings with their defaults, and play control with auto-play off and no main window
 * known.
 */
#include "screen/program_state.h"

int g_playSpeed = 2;
bool g_alwaysHint = true;
bool g_minimizeToTray = false;
bool g_alwaysOnTop = true;
bool g_alwaysPlayAgain = true;
int g_playTime = 6;
bool g_playSoundOnStart = false;
ui::CString g_soundFile = "Wenmark.wav";
std::atomic<bool> g_settingsChanged{false};

bool g_autoPlay = false;
bool g_playHintOnce = false;

win::HWND g_mainWnd = nullptr;
