#include "app/main_dialog_template.h"

#include "ui/ui.h"

namespace {

constexpr int kMainMenu = 129;
constexpr char kCaption[] = "Quorle Tandry 3.6 - Dozo version";

}  // namespace

// Sizes in dialog units (1.5 x 1.625 pixels): 151 x 202 is 227 x 328 pixels. The panel is 146
// units wide, 219 pixels: 220 cannot be had in whole units, and 221 would reach past the skin.
void RegisterMainDialogTemplate() {
    using ui::ControlKind;
    ui::DialogTemplate dialog;
    dialog.id = kMainDialogTemplate;
    dialog.caption = kCaption;
    dialog.style = win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX;
    dialog.width = 151;
    dialog.height = 202;
    dialog.menu = kMainMenu;
    dialog.controls = {
        {kPanelControl, ControlKind::Text, "", 5, 7, 146, 111},
        {kShowHintButton, ControlKind::DefPushButton, "Show Hint", 7, 146, 66, 18},
        {kPlayHintButton, ControlKind::PushButton, "Play Hint", 7, 164, 66, 18},
        {kAutoPlayButton, ControlKind::PushButton, "AutoPlay", 78, 146, 66, 18},
        {kCollapseButton, ControlKind::PushButton, "Collapse", 78, 164, 66, 18},
        ui::ControlTemplate(kHiddenStatic, ControlKind::Text, "", 101, 191, 47, 9).Hidden(),
        ui::ControlTemplate(kHiddenTestButton, ControlKind::PushButton, "TEST", 0, 0, 30, 12)
            .Hidden(),
    };
    ui::RegisterDialogTemplate(dialog);
}
