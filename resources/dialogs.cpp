/*
 * Builds the program's two dialog templates in code and hands them to the dialog framework. Each
 * builder fills a ui::DialogTemplate with its id, caption, style, size, font and an ordered list
 * of controls. RegisterDialogs registers both, so the framework can build either dialog from its
 * id.
 */
#include "resources/dialogs.h"

#include "ui/dialog_template.h"

namespace resources {

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// These icon ids repeat the values in icon_art.h. They must stay equal, or the icon controls will
// ask for pictures DrawIcon does not know.
constexpr int kProgramIcon = 128;
constexpr int kPlaySoundIcon = 133;
constexpr int kBrowseIcon = 134;
// Marks controls the code never needs to find by id; several controls share it.
constexpr int kUnnamed = -1;

ui::DialogTemplate AboutDialog() {
    ui::DialogTemplate dialog;
    dialog.id = kAboutDialog;
    dialog.caption = "About Quorle Tandry";
    dialog.style = win::WS_CAPTION | win::WS_SYSMENU | ui::DS_MODALFRAME;
    dialog.width = 237;
    dialog.height = 140;
    dialog.fontName = "MS Sans Serif";
    dialog.fontPoints = 8;
    // Centred, sunken text frames for fields 1000 and 999, which start empty here.
    const win::DWORD notice = win::SS_CENTER | win::SS_SUNKEN;
    // In each control the four numbers after the text are left, top, width and height, in the
    // dialog's units.
    dialog.controls = {
        ControlTemplate(kUnnamed, ControlKind::Icon, "", 11, 17, 20, 20).WithIcon(kProgramIcon),
        {kUnnamed, ControlKind::Text, "Quorle Tandry 3.6 - Dozo version", 40, 10, 130, 8},
        {kUnnamed, ControlKind::Text, "Copyright (C) Wenmark Software.\nAll rights reserved.", 40,
         25, 130, 16},
        {win::IDOK, ControlKind::DefPushButton, "OK", 180, 7, 50, 14},
        {kUnnamed, ControlKind::Text, "Contact", 9, 51, 88, 8, win::SS_CENTER},
        {kUnnamed, ControlKind::Text, "Website", 137, 51, 88, 8, win::SS_CENTER},
        // The two link areas: the dialog draws their texts itself.
        ControlTemplate(1062, ControlKind::Text, "", 141, 61, 89, 11, win::WS_BORDER).Hidden(),
        ControlTemplate(1063, ControlKind::Text, "", 7, 61, 110, 11, win::WS_BORDER).Hidden(),
        {1000, ControlKind::Text, "", 7, 74, 223, 24, notice},
        {999, ControlKind::Text, "", 7, 99, 223, 37, notice},
    };
    return dialog;
}

ui::DialogTemplate OptionsDialog() {
    ui::DialogTemplate dialog;
    dialog.id = kOptionsDialog;
    dialog.caption = "Program options";
    dialog.style = win::WS_CAPTION | ui::DS_MODALFRAME;
    dialog.width = 214;
    dialog.height = 151;
    dialog.fontName = "MS Sans Serif";
    dialog.fontPoints = 8;
    dialog.controls = {
        {kUnnamed, ControlKind::GroupBox, "General", 7, 7, 83, 43},
        {1043, ControlKind::AutoCheckBox, "Always on top", 13, 16, 66, 10},
        {1044, ControlKind::AutoCheckBox, "Always hint", 13, 27, 66, 10},
        {1263, ControlKind::AutoCheckBox, "Minimize to tray", 13, 38, 71, 8},
        {kUnnamed, ControlKind::GroupBox, "Auto play", 93, 7, 112, 43},
        {1042, ControlKind::AutoCheckBox, "Always play again", 99, 18, 79, 10},
        {kUnnamed, ControlKind::Text, "Play Time", 100, 33, 33, 10},
        ControlTemplate(1041, ControlKind::DropDownList, "", 139, 31, 57, 60, win::WS_VSCROLL)
            .WithItems(
                {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"}),
        {kUnnamed, ControlKind::GroupBox, "Sound", 7, 52, 198, 39},
        {1047, ControlKind::AutoCheckBox, "Play sound on startup", 18, 61, 88, 10},
        {1040, ControlKind::Edit, "", 17, 74, 138, 12, win::WS_BORDER | win::ES_AUTOHSCROLL},
        ControlTemplate(1036, ControlKind::PushButton, "", 162, 74, 15, 13, win::BS_ICON)
            .WithIcon(kPlaySoundIcon),
        ControlTemplate(1037, ControlKind::PushButton, "", 182, 74, 15, 13, win::BS_ICON)
            .WithIcon(kBrowseIcon),
        {1001, ControlKind::GroupBox, "Play Speed", 7, 95, 198, 28},
        {1045, ControlKind::Trackbar, "", 37, 104, 140, 14, win::TBS_AUTOTICKS | win::TBS_BOTH},
        {kUnnamed, ControlKind::Text, "fast", 21, 108, 14, 8},
        {kUnnamed, ControlKind::Text, "slow", 177, 108, 14, 8},
        {win::IDOK, ControlKind::DefPushButton, "OK", 23, 130, 50, 14},
        {1161, ControlKind::PushButton, "Default", 83, 130, 50, 14},
        {win::IDCANCEL, ControlKind::PushButton, "Cancel", 143, 130, 50, 14},
    };
    return dialog;
}

}  // namespace

void RegisterDialogs() {
    ui::RegisterDialogTemplate(AboutDialog());
    ui::RegisterDialogTemplate(OptionsDialog());
}

}  // namespace resources
