// The companion's menus by resource id: the main dialog's menu bar and the tray icon's popup.
#pragma once

namespace resources {

inline constexpr int kMainMenu = 129;
inline constexpr int kTrayPopupMenu = 137;

// Makes LoadMenuA serve both menus.
void RegisterMenus();

}  // namespace resources
