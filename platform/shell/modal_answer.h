// What every modal shell service does while its scripted person answers.
#pragma once

#include "win/win.h"

namespace shell {

// Runs the calling thread's messages for the time the person takes to answer. False when the
// wait ended without the answer: a quit arrived (it stays queued for the outer loop) or nothing
// can arrive any more.
bool WaitForAnswer(win::DWORD afterMs);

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
