// Every label of the companion's dialogs fits its control in the dialog's own font: a text wider
// than its control is cut off on screen.
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "resources/dialogs.h"
#include "support/gdi_canvas.h"
#include "ui/dialog_template.h"

namespace {

// Where a check box's label starts: past the 13-pixel box and its gap.
constexpr int kCheckBoxLabelLeft = 17;

class DialogTextFit : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        desktop::Reset();
        resources::RegisterDialogs();
    }
};

TEST_P(DialogTextFit, EveryLabelFitsItsControlInTheDialogFont) {
    const ui::DialogTemplate* dialog = ui::FindDialogTemplate(GetParam());
    ASSERT_NE(dialog, nullptr);
    GdiCanvas canvas(10, 10);
    win::HFONT font =
        win::CreateFontA(-win::MulDiv(dialog->fontPoints, 96, 72), 0, 0, 0, win::FW_NORMAL, 0, 0, 0,
                         win::DEFAULT_CHARSET, 0, 0, 0, 0, dialog->fontName.c_str());
    ASSERT_NE(font, nullptr);
    win::HGDIOBJ old = win::SelectObject(canvas.dc(), font);
    int checked = 0;
    for (const ui::ControlTemplate& control : dialog->controls) {
        const bool checkBox = control.kind == ui::ControlKind::AutoCheckBox;
        if ((control.kind != ui::ControlKind::Text && !checkBox) || control.text.empty()) continue;
        const int room =
            ui::DialogUnitsToPixelsX(control.width) - (checkBox ? kCheckBoxLabelLeft : 0);
        win::RECT needed{0, 0, 0, 0};
        win::DrawTextA(canvas.dc(), control.text.c_str(), -1, &needed, win::DT_CALCRECT);
        EXPECT_LE(needed.right - needed.left, room) << '"' << control.text << '"';
        ++checked;
    }
    EXPECT_GT(checked, 0);
    win::SelectObject(canvas.dc(), old);
    win::DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(AboutAndOptions, DialogTextFit,
                         testing::Values(resources::kAboutDialog, resources::kOptionsDialog));

}  // namespace
