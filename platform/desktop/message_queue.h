// Per-thread message queues. Functions taking State& expect Mutex() held.
#pragma once

#include <array>
#include <deque>
#include <thread>

#include "win/user.h"

namespace desktop::detail {

struct State;

struct ThreadQueue {
    std::deque<win::MSG> sent;  // sent from other threads, delivered by the next pump
    std::deque<win::MSG> posted;
    std::deque<win::MSG> input;
    bool quit = false;
    int quitCode = 0;
    // The keys as of the last keyboard message this thread retrieved (GetKeyState).
    std::array<bool, 256> keys{};
};

ThreadQueue& QueueOf(State& state, std::thread::id thread);
bool RangeMatches(win::UINT message, win::UINT filterMin, win::UINT filterMax);
bool WindowMatches(const State& state, win::HWND messageWindow, win::HWND filter);
// Queues a message for the thread of its window (or the calling thread for a null window).
// False when the window does not exist.
bool Post(State& state, win::MSG message);
bool PostInput(State& state, win::MSG message);
// Drops every queued message of a window that is going away.
void DropMessagesFor(State& state, win::HWND window);

}  // namespace desktop::detail
