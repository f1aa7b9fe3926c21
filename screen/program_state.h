// Program-wide settings and play control that the application writes and the screen reader reads.
#pragma once

#include <atomic>

#include "ui/cstring.h"
#include "win/win.h"

// Settings, with the defaults of the settings file.
extern int g_playSpeed;  // 1-10; waits between clicks are g_playSpeed x 301 ms
extern bool g_alwaysHint;
extern bool g_minimizeToTray;
extern bool g_alwaysOnTop;
extern bool g_alwaysPlayAgain;
extern int g_playTime;  // 0-6
extern bool g_playSoundOnStart;
extern ui::CString g_soundFile;
// Tells the solver that the settings changed.
extern std::atomic<bool> g_settingsChanged;

// Play control.
extern bool g_autoPlay;
extern bool g_playHintOnce;

// The main dialog's own window, never taken for the game window.
extern win::HWND g_mainWnd;
