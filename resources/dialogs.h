// The companion's own dialog templates by resource id: the about box and the options dialog.
#pragma once

namespace resources {

inline constexpr int kAboutDialog = 100;
inline constexpr int kOptionsDialog = 130;

// Makes the dialog framework build both dialogs from their templates.
void RegisterDialogs();

}  // namespace resources
