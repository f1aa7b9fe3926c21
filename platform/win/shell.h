// Shell services: message boxes, the tray, shell-open, sounds and the file chooser. On the
// simulated desktop each is recorded and a scripted person answers what needs an answer
// (desktop/shell_script.h); message boxes and the file chooser are modal: the calling thread's
// messages keep running until the answer comes. Nothing is launched or heard on this platform.
#pragma once

#include "win/types.h"

namespace win {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Disables the owner's top-level window while the box is up. 0 when the box was closed without
// an answer (a quit arrived while it waited).
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The tray.
constexpr DWORD NIM_ADD = 0x00000000;
constexpr DWORD NIM_MODIFY = 0x00000001;
constexpr DWORD NIM_DELETE = 0x00000002;
constexpr UINT NIF_MESSAGE = 0x00000001;
constexpr UINT NIF_ICON = 0x00000002;
constexpr UINT NIF_TIP = 0x00000004;

struct NOTIFYICONDATAA {
    DWORD cbSize = 0;
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr;
    CHAR szTip[128] = {};
};

// Adds and deletes icons (one per window and id); FALSE for an icon that is already there or
// missing, and for NIM_MODIFY, which this platform does not offer.
BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data);

// Records what would be opened and reports success (a value above 32).
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show);

// Sounds never block here: SND_SYNC plays like SND_ASYNC.
constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
// TRUE when a sound played: the file, or the system's default sound for a missing file unless
// SND_NODEFAULT is given.
BOOL sndPlaySoundA(LPCSTR soundName, UINT flags);

// The file chooser.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAMEA {
    DWORD lStructSize = 0;
    HWND hwndOwner = nullptr;
    LPCSTR lpstrFilter = nullptr;  // pairs of NUL-terminated texts, ended by an empty one
    LPSTR lpstrFile = nullptr;     // the initial name in, the chosen full path out
    DWORD nMaxFile = 0;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCSTR lpstrDefExt = nullptr;  // appended to a chosen name without an extension
};

// TRUE with the chosen path in lpstrFile; FALSE on Cancel or when the path does not fit.
BOOL GetOpenFileNameA(OPENFILENAMEA* chooser);
// The same chooser, asking for a name to save under.
BOOL GetSaveFileNameA(OPENFILENAMEA* chooser);

}  // namespace win
