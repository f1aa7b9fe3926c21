// Our stand-in for the maker's companion library ("Register.dll"): help, the maker's forum, a
// feature request, a referral and a bug report. Each call is recorded on the desktop
// (desktop/shell_script.h); the first four open the maker's pages through shell-open, on hosts
// of our own naming that do not exist. The bug report opens a window of class "libBRDlg" titled
// "Send Bug Report" (one at a time) that a person or a test closes. Nothing is returned.
#pragma once

#include "win/types.h"

namespace companion {

void HelpFile();
void Forum();
void RequestAFeature();
void ReferATandry();
// The section text is only read, never written, although the library takes it writable.
void BugReport(char* section, win::HWND window);

}  // namespace companion
