// The desktop's records of shell calls. Part of State, so guarded by Mutex().
#pragma once

#include <functional>
#include <vector>

#include "desktop/shell_script.h"

namespace desktop::detail {

struct ShellRecords {
    std::vector<TrayIcon> tray;
    bool trayAddFails = false;
    std::vector<ShellOpen> opens;
    std::vector<Sound> sounds;
    std::vector<FileChooserCall> fileChoosers;
    std::function<FileChooserAnswer(const FileChooserCall&)> fileChooserResponder;
    std::vector<CompanionCall> companionCalls;
    std::vector<PopupMenuCall> popupMenus;
    std::function<PopupMenuAnswer(const PopupMenuCall&)> popupMenuResponder;
};

}  // namespace desktop::detail
