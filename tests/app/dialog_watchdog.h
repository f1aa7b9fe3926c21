// Ends the companion's dialog when it is still open after a virtual minute, so that a test whose
// steps went wrong fails instead of running for ever.
#pragma once

#include <gtest/gtest.h>

#include "ui/ui.h"

class DialogWatchdog {
  public:
    DialogWatchdog() : timer_(win::SetTimer(nullptr, 0, 60'000, &GiveUp)) {}
    ~DialogWatchdog() { win::KillTimer(nullptr, timer_); }
    DialogWatchdog(const DialogWatchdog&) = delete;
    DialogWatchdog& operator=(const DialogWatchdog&) = delete;

  private:
    static void GiveUp(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
        win::KillTimer(nullptr, id);
        ADD_FAILURE() << "the dialog was still open after a minute";
        // Not by a message: the dialog may be the one that ignores them.
        if (auto* dialog = dynamic_cast<ui::CDialog*>(ui::AfxGetMainWnd()))
            dialog->EndDialog(win::IDCANCEL);
    }

    win::UINT_PTR timer_;
};
