// The one desktop of the process. Every field is guarded by Mutex(); window procedures, callbacks
// and responders are always called with it released.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/handle_table.h"
#include "desktop/message_queue.h"
#include "desktop/shell_records.h"
#include "desktop/timers.h"
#include "desktop/waits.h"
#include "desktop/window.h"

namespace desktop::detail {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

struct State {
    Settings settings;
    HandleTable handles;
    std::thread::id desktopThread;
    bool initialized = false;
    std::uint64_t resetCount = 0;

    // Clock: virtual milliseconds since the start, or real ones in real-time mode.
    std::uint64_t virtualMs = 0;
    win::DWORD tickBase = 0;
    std::time_t wallBase = 0;
    std::chrono::steady_clock::time_point realStart;

    // Threads started by _beginthreadex that have not ended; with the desktop thread they are
    // the registered threads that virtual time waits for.
    std::set<std::thread::id> workers;
    std::map<std::thread::id, const Wait*> waits;  // every thread blocked in a platform wait
    std::uint64_t stalls = 0;  // times that every wait was found blocked with nothing to end it
    bool failNextThreadStart = false;
    bool runThreadsInline = false;
    bool holdThreadStarts = false;
    std::vector<std::function<void()>> heldThreads;  // each runs one held routine to its end
    unsigned nextThreadId = 1;

    std::map<std::string, WindowClass, NoCaseLess> classes;
    win::HWND desktopWindow = nullptr;
    std::vector<win::HWND> topLevel;  // z-order, top first; the topmost band comes first
    win::HWND foreground = nullptr;
    win::HWND focus = nullptr;
    win::HWND capture = nullptr;

    std::map<std::thread::id, ThreadQueue> queues;
    std::vector<Timer> timers;
    win::UINT_PTR nextThreadTimerId = 1;
    std::uint64_t timerSerial = 0;

    win::POINT cursor{};
    std::array<bool, 256> injectedKeys{};
    std::array<bool, 256> userKeys{};
    std::vector<InputEvent> inputLog;

    std::array<void*, 18> stockObjects{};
    win::HBITMAP defaultBitmap = nullptr;

    std::vector<MessageBoxCall> messageBoxes;
    std::function<MessageBoxAnswer(const MessageBoxCall&)> messageBoxResponder;
    std::string modulePath;
    ShellRecords shell;
    BitmapProvider bitmapProvider;  // kept across resets: resources register once
    IconProvider iconProvider;      // likewise
    // Shared icons and cursors by (resource id, size, cursor, system), made on first load.
    std::map<std::tuple<int, int, bool, bool>, win::HICON> sharedIcons;
    win::HCURSOR cursorShape = nullptr;
};

std::mutex& Mutex();
std::condition_variable& Changed();
// The caller holds Mutex().
State& S();

inline std::unique_lock<std::mutex> Lock() {
    return std::unique_lock<std::mutex>(Mutex());
}

}  // namespace desktop::detail
