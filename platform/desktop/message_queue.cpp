/*
 * Keeps one set of queues per thread in State, keyed by thread id and created on first lookup.
 * Posting routes a message to the thread that owns its window, stamps it with the current tick and
 * cursor, and wakes every waiter on Changed(). Retrieval filters on a message range and on a
 * window with its descendants, and a departing window's messages are purged from every queue.
 */
#include "desktop/message_queue.h"

#include <algorithm>

#include "desktop/clock.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

bool Enqueue(State& state, win::MSG message, bool input) {
    std::thread::id thread = std::this_thread::get_id();
    // A message for a window goes to that window's thread; a null window keeps it on the caller's
    // own queue.
    if (message.hwnd) {
        const Window* window = FindWindowObject(state, message.hwnd);
        if (!window) return false;
        thread = window->thread;
    }
    message.time = TickAt(state, NowMs(state));
    message.pt = state.cursor;
    ThreadQueue& queue = QueueOf(state, thread);
    auto& target = input ? queue.input : queue.posted;
    // Mouse moves coalesce, as the platform's do.
    if (input && message.message == win::WM_MOUSEMOVE && !target.empty() &&
        target.back().message == win::WM_MOUSEMOVE && target.back().hwnd == message.hwnd) {
        target.back() = message;
    } else {
        target.push_back(message);
    }
    Changed().notify_all();
    return true;
}

}  // namespace

ThreadQueue& QueueOf(State& state, std::thread::id thread) {
    // operator[] creates an empty queue for a thread seen for the first time.
    return state.queues[thread];
}

bool RangeMatches(win::UINT message, win::UINT filterMin, win::UINT filterMax) {
    // Both bounds zero means no range filter at all.
    if (filterMin == 0 && filterMax == 0) return true;
    return message >= filterMin && message <= filterMax;
}

bool WindowMatches(const State& state, win::HWND messageWindow, win::HWND filter) {
    if (!filter) return true;
    // A filter window also matches messages for any of its descendants.
    return messageWindow == filter || IsDescendant(state, filter, messageWindow);
}

bool Post(State& state, win::MSG message) {
    return Enqueue(state, message, false);
}

bool PostInput(State& state, win::MSG message) {
    return Enqueue(state, message, true);
}

void DropMessagesFor(State& state, win::HWND window) {
    auto isFor = [window](const win::MSG& m) { return m.hwnd == window; };
    for (auto& [thread, queue] : state.queues) {
        std::erase_if(queue.sent, isFor);
        std::erase_if(queue.posted, isFor);
        std::erase_if(queue.input, isFor);
    }
}

}  // namespace desktop::detail
