// Dialog units follow the dialog's font, asked for in points at the screen's resolution: a
// template's window grows with the resolution as its font does.
#include "ui/ui_fixture.h"

namespace {

using DialogUnitsTest = UiTest;

// Each case gives a resolution and the base units expected at it: at 96 dpi baseX is 6 and baseY
// is 13, so the box's 120-unit width becomes 180 pixels.
TEST_F(DialogUnitsTest, ATemplatesUnitsAndWindowGrowWithItsFontAtEveryResolution) {
    const struct {
        int dpi;
        int baseX;
        int baseY;
    } cases[] = {{96, 6, 13}, {120, 8, 15}, {144, 9, 19}, {192, 12, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Each resolution starts from a reset desktop, and the templates are registered again
        // after the reset.
        desktop::Reset({.dpi = c.dpi});
        demo::RegisterResources();
        const ui::DialogTemplate& box = *ui::FindDialogTemplate(demo::kBoxId);
        const ui::DialogUnits units = ui::DialogUnitsOf(box);
        EXPECT_EQ(units.baseX, c.baseX);
        EXPECT_EQ(units.baseY, c.baseY);
        // The font height is the negated pixel size of 8 points: at 144 dpi, MulDiv(8, 144, 72)
        // gives 16, so the height is -16.
        EXPECT_EQ(ui::TemplateFontHeight(box), -win::MulDiv(8, c.dpi, 72));
        demo::Box dialog(nullptr);
        Script script;
        script.Then([&] {
            win::RECT client;
            win::GetClientRect(dialog.m_hWnd, &client);
            // The window and OK are measured through the same units, so both grow with the font.
            EXPECT_EQ(client.right, units.ToPixelsX(box.width));
            EXPECT_EQ(client.bottom, units.ToPixelsY(box.height));
            const win::RECT ok = probe::ScreenRect(probe::Control(dialog.m_hWnd, win::IDOK));
            EXPECT_EQ(ok.right - ok.left, units.ToPixelsX(50));
            EXPECT_EQ(ok.bottom - ok.top, units.ToPixelsY(14));
            dialog.EndDialog(win::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), win::IDOK);
    }
}

}  // namespace
