// A disabled control looks disabled as the platform draws it: its icon or its label embossed, a
// white highlight one pixel down and right under a grey shadow, and nothing in its own colours.
#include <map>
#include <vector>

#include "ui/ui_fixture.h"

namespace {

constexpr win::COLORREF kShadow = win::RGB(160, 160, 160);
constexpr win::COLORREF kHighlight = win::RGB(255, 255, 255);

// A control, and where its icon or label starts: two pixels in, a check box's right of its box.
struct Shown {
    int id;
    int left;
};

// How often each colour shows where the control shows its icon or label.
std::map<win::COLORREF, int> ColoursInside(win::HWND control, int left) {
    const win::RECT r = probe::ScreenRect(control);
    std::map<win::COLORREF, int> seen;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + left; x < r.right - 2; ++x)
            ++seen[desktop::ScreenPixel(x, y)];
    return seen;
}

// Ink as dark as the label's own black.
bool HasDarkInk(const std::map<win::COLORREF, int>& seen) {
    for (const auto& [colour, count] : seen)
        if (win::GetRValue(colour) < 80 && win::GetGValue(colour) < 80 &&
            win::GetBValue(colour) < 80)
            return true;
    return false;
}

using DisabledLook = UiTest;

TEST_F(DisabledLook, IconButtonsPushButtonsCheckBoxesAndLabelsAreEmbossed) {
    demo::DemoDialog dialog;
    const Shown controls[] = {
        {demo::kPlayButton, 2}, {win::IDCANCEL, 2}, {demo::kHintCheck, 17}, {demo::kStatusText, 2}};
    std::map<int, std::map<win::COLORREF, int>> enabled;
    Script script;
    script.Then([&] {
        for (const auto [id, left] : controls) {
            enabled[id] = ColoursInside(probe::Control(dialog.m_hWnd, id), left);
            win::EnableWindow(probe::Control(dialog.m_hWnd, id), win::FALSE);
        }
    });
    script.Then([&] {
        for (const auto [id, left] : controls) {
            SCOPED_TRACE(id);
            const auto disabled = ColoursInside(probe::Control(dialog.m_hWnd, id), left);
            if (id == demo::kPlayButton) {
                EXPECT_GT(enabled[id][demo::kIconColor], 0);
                EXPECT_EQ(disabled.count(demo::kIconColor), 0u);
            } else {
                EXPECT_TRUE(HasDarkInk(enabled[id]));
                EXPECT_FALSE(HasDarkInk(disabled));
            }
            const auto count = [](const std::map<win::COLORREF, int>& seen, win::COLORREF c) {
                const auto found = seen.find(c);
                return found == seen.end() ? 0 : found->second;
            };
            EXPECT_GT(count(disabled, kShadow), count(enabled[id], kShadow));
            EXPECT_GT(count(disabled, kHighlight), count(enabled[id], kHighlight));
        }
        dialog.EndDialog(win::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(script.Finished());
}

}  // namespace
