// Control of the simulated desktop behind the Win32-shaped API, for tests and the host.
// The program itself never includes this header.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "win/win.h"

namespace desktop {

struct Settings {
    int width = 1280;
    int height = 1024;
    int dpi = 96;  // 48 to 480; see desktop/metrics.h for what follows it
    bool swapButtons = false;
    win::DWORD startTick = 0;
    std::time_t wallClock = 1765540800;  // 2025-12-12 12:00:00 UTC
    bool realTime = false;
};

// Destroys every window, GDI object, queue and timer and starts a new desktop. The calling
// thread becomes the desktop thread, the first thread registered with the virtual clock.
void Reset(const Settings& settings = {});
const Settings& Current();

void SetSwapButtons(bool swapped);
// As on the platform, the resolution is meant to be set before windows are made: windows made
// before keep their size and take the new caption and menu bar inside it.
void SetDpi(int dpi);

// Clock. Virtual time moves only when every live registered thread (the desktop thread and
// each thread started by _beginthreadex, until it ends) waits in a wait the platform knows:
// Sleep, GetMessageA on an empty queue, WaitForSingleObject on a thread. A registered thread
// running anything else, a file read or a download included, holds time still. The last thread
// to block moves the clock to the earliest wake-up (the end of a sleep or wait, a due timer) and
// so wakes exactly the threads due then; when nothing could ever wake, the waits fail instead
// (GetMessageA gives -1). Threads started otherwise take part only while they wait.
// AdvanceTime moves the clock at once; due timers then fire in the pumping loops.
void SetTickCount(win::DWORD tick);
void AdvanceTime(win::DWORD milliseconds);
void SetWallClock(std::time_t seconds);

// Thread starts for tests: the next _beginthreadex fails and registers nothing; while inline
// is set, _beginthreadex runs the routine to its end on the calling thread and hands back an
// already signalled handle. While starts are held, _beginthreadex hands back the handle of a
// thread that has not run yet; RunHeldThreads runs each such routine to its end on the calling
// thread, in the order of their starts, so that a test decides when a worker's work happens.
void FailNextThreadStart();
void RunThreadsInline(bool inlineStart);
void HoldThreadStarts(bool hold);
void RunHeldThreads();

// The user's own hands: physical buttons and keys held down, and the cursor moved by hand.
void HoldUserKey(int virtualKey, bool down);
void MoveUserCursor(int x, int y);

// Everything SendInput did, in order, with the virtual tick and the cursor after the event.
struct InputEvent {
    enum Kind { Move, ButtonDown, ButtonUp, KeyDown, KeyUp } kind;
    int key;  // physical VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, or the virtual key of a key event
    win::POINT cursor;
    win::DWORD tick;
};
std::vector<InputEvent> InputLog();
void ClearInputLog();

// The composited screen, top-down rows of COLORREF; pixels outside read black.
win::COLORREF ScreenPixel(int x, int y);
std::vector<win::COLORREF> ScreenPixels();

// Live objects of the handle table, for leak checks.
struct LiveCounts {
    int windows = 0;
    int dcs = 0;
    int bitmaps = 0;
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int others = 0;
    bool operator==(const LiveCounts&) const = default;
};
LiveCounts Live();
// The same objects grouped by kind ("window", "dc", "bitmap", "pen", "brush", "font", "thread",
// "menu", "other" for icons and cursors) and by the call that made them, in that order: what a
// growing count is made of.
struct LiveGroup {
    std::string kind;
    std::string creator;
    int count = 0;
    auto operator<=>(const LiveGroup&) const = default;
};
std::vector<LiveGroup> LiveByCreator();

// The program's own path, as GetModuleFileNameA reports it.
void SetModulePath(const std::string& path);

// Bitmap resources by numeric id: the provider fills top-down COLORREF pixels and returns
// false for an unknown id. LoadBitmapA serves a new 24-bit bitmap from it on every call. The
// provider survives Reset.
struct BitmapPixels {
    int width = 0;
    int height = 0;
    std::vector<win::COLORREF> pixels;
};
using BitmapProvider = std::function<bool(int id, BitmapPixels& out)>;
void SetBitmapProvider(BitmapProvider provider);

// Icon and cursor resources by numeric id, drawn at the asked size (16 or 32 pixels square);
// pixels whose opaque entry is 0 are transparent. Like the bitmap provider it survives Reset.
struct IconPixels {
    int size = 0;
    std::vector<win::COLORREF> pixels;  // top-down, size x size
    std::vector<unsigned char> opaque;  // size x size
};
using IconProvider = std::function<bool(int id, int size, IconPixels& out)>;
void SetIconProvider(IconProvider provider);
// The resource id that the current cursor (SetCursor) was loaded from, copies included; 0 for
// none.
int CurrentCursorId();

// Message boxes are recorded; the responder decides the answer (IDOK by default) and how long
// the person takes to give it, in desktop time; meanwhile the thread's messages run.
struct MessageBoxCall {
    win::HWND owner;
    std::string text;
    std::string caption;
    win::UINT type;
};
struct MessageBoxAnswer {
    MessageBoxAnswer(int result, win::DWORD afterMs = 0) : result(result), afterMs(afterMs) {}
    int result;
    win::DWORD afterMs;
};
std::vector<MessageBoxCall> MessageBoxes();
void SetMessageBoxResponder(std::function<MessageBoxAnswer(const MessageBoxCall&)> responder);

}  // namespace desktop
