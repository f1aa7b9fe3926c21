// What the program asked of the shell, and the scripted person who answers it: tray icons,
// shell-open, sounds, the file chooser and popup menus (message boxes are in desktop.h). Every
// record is cleared by Reset. The program itself never includes this header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win/win.h"

namespace desktop {

// The tray as it is now, in the order the icons were added.
struct TrayIcon {
    win::HWND window = nullptr;
    win::UINT id = 0;
    win::UINT flags = 0;
    win::UINT callbackMessage = 0;
    win::HICON icon = nullptr;
    std::string tip;
};
std::vector<TrayIcon> TrayIcons();
// While set, adding an icon fails, as when the shell's tray is not running.
void SetTrayAddFails(bool fails);
// A person's mouse on an icon: posts the icon's callback message (wParam the icon id, lParam the
// mouse message) to its window. False when there is no such icon or it has no callback message.
bool ClickTrayIcon(win::HWND window, win::UINT id, win::UINT mouseMessage);

struct ShellOpen {
    win::HWND owner = nullptr;
    std::string verb;
    std::string file;
    std::string parameters;
    std::string directory;
    int show = 0;
};
std::vector<ShellOpen> ShellOpens();

struct Sound {
    std::string name;
    win::UINT flags = 0;
    bool fileExists = false;
    bool systemDefault = false;  // the file was missing and the system's default sound played
};
std::vector<Sound> Sounds();

struct FileChooserCall {
    win::HWND owner = nullptr;
    bool open = true;
    std::string defaultExtension;
    std::string initialName;
    std::string filter;
    win::DWORD flags = 0;
};
// The chosen path, or none for Cancel, given after afterMs of desktop time.
struct FileChooserAnswer {
    std::optional<std::string> path;
    win::DWORD afterMs = 0;
};
std::vector<FileChooserCall> FileChoosers();
// Without a responder the chooser is cancelled at once.
void SetFileChooserResponder(std::function<FileChooserAnswer(const FileChooserCall&)> responder);

// Calls into the companion library stand-in (companion/register.h), in order.
struct CompanionCall {
    std::string function;
    std::string section;  // BugReport's
    win::HWND window = nullptr;
};
std::vector<CompanionCall> CompanionCalls();

// Menu resources by numeric id, as LoadMenuA serves them. Registrations survive Reset.
struct MenuTemplateItem {
    enum Kind { Command, Separator, Popup } kind = Separator;
    std::string text;
    win::UINT id = 0;
    std::vector<MenuTemplateItem> items;  // a popup's
};
MenuTemplateItem MenuCommand(std::string text, win::UINT id);
MenuTemplateItem MenuSeparator();
MenuTemplateItem MenuPopup(std::string text, std::vector<MenuTemplateItem> items);
void RegisterMenu(int id, std::vector<MenuTemplateItem> items);

// A popup menu as it was shown: its items, the point and alignment asked for, and where it was
// placed on the screen (moved inside the screen when it would stick out).
struct PopupMenuCall {
    win::HWND owner = nullptr;
    win::HMENU menu = nullptr;
    std::vector<MenuTemplateItem> items;
    win::POINT at;
    win::UINT flags = 0;
    win::RECT placed;
};
// The command chosen (0 dismisses the menu), after afterMs of desktop time. A command that the
// menu does not hold, or holds grayed, dismisses it too. ByHand leaves the choice to the person's
// mouse and keys on the popup that shows on the screen; they may also act before a scripted
// answer comes.
struct PopupMenuAnswer {
    PopupMenuAnswer(win::UINT command = 0, win::DWORD afterMs = 0)
        : command(command), afterMs(afterMs) {}
    static PopupMenuAnswer ByHand() {
        PopupMenuAnswer answer;
        answer.byHand = true;
        return answer;
    }
    win::UINT command;
    win::DWORD afterMs;
    bool byHand = false;
};
std::vector<PopupMenuCall> PopupMenus();
// Without a responder a popup the program opens is dismissed at once, and one that the person
// dropped from a menu bar waits for their hands.
void SetPopupMenuResponder(std::function<PopupMenuAnswer(const PopupMenuCall&)> responder);
// A person's choice from a window's menu bar, without the clicks: posts WM_COMMAND with the id
// to the window. False when the window has no menu bar offering that command.
bool ChooseMenuCommand(win::HWND window, win::UINT id);

}  // namespace desktop
