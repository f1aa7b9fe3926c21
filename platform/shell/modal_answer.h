// What every modal shell service does while its scripted person answers.
#pragma once

#include <functional>

#include "win/win.h"

namespace shell {

// The person's own hands on a modal thing that shows on the screen: done() holds once they
// closed it; takes() sees each message before it is dispatched and keeps those it handles.
struct Hands {
    std::function<bool()> done;
    std::function<bool(const win::MSG&)> takes;
};

// Runs the calling thread's messages for the time the person takes to answer (INFINITE: only
// their hands can end it). False when the wait ended without an answer: a quit arrived (it stays
// queued for the outer loop) or nothing can arrive any more.
bool WaitForAnswer(win::DWORD afterMs, const Hands& hands = {});

// The owner's top-level window stays disabled while a box or chooser is up, as on the platform.
class DisabledOwner {
  public:
    explicit DisabledOwner(win::HWND owner);
    ~DisabledOwner();
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

  private:
    win::HWND disabled_ = nullptr;
};

}  // namespace shell
