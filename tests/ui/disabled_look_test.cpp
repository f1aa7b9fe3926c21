// A disabled control looks disabled as the platform draws it: its icon or its label embossed, a
// white highlight one pixel down and right under a grey shadow, and nothing in its own colours.
#include <map>
#include <vector>

#include "ui/ui_fixture.h"

namespace {

constexpr win::COLORREF kShadow = win::RGB(160, 160, 160);
constexpr win::COLORREF kHighlight = win::RGB(255, 255, 255);

// A control, and where its icon or label lies: from two pixels in, a check box's right of its
// box; a group box's after the gap in its frame, on its first line only (the controls it frames
// lie below).
struct Shown {
    int id;
    int left;
    int lines = 0;  // the rows from the top that hold the label; 0: all within the edges
};

constexpr int kLabelLine = 13;

// How often each colour shows where the control shows its icon or label.
std::map<win::COLORREF, int> ColoursInside(win::HWND control, const Shown& shown) {
    const win::RECT r = probe::ScreenRect(control);
    const int bottom = shown.lines ? r.top + shown.lines : r.bottom - 2;
    std::map<win::COLORREF, int> seen;
    for (int y = r.top + 2; y < bottom; ++y)
        for (int x = r.left + shown.left; x < r.right - 2; ++x)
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

TEST_F(DisabledLook, IconButtonsPushButtonsCheckBoxesGroupBoxesAndLabelsAreEmbossed) {
    demo::DemoDialog dialog;
    const Shown controls[] = {{demo::kPlayButton, 2},
                              {win::IDCANCEL, 2},
                              {demo::kHintCheck, 17},
                              {demo::kSpeedGroup, 10, kLabelLine},
                              {demo::kStatusText, 2}};
    std::map<int, std::map<win::COLORREF, int>> enabled;
    Script script;
    script.Then([&] {
        for (const Shown& shown : controls) {
            enabled[shown.id] = ColoursInside(probe::Control(dialog.m_hWnd, shown.id), shown);
            win::EnableWindow(probe::Control(dialog.m_hWnd, shown.id), win::FALSE);
        }
    });
    script.Then([&] {
        for (const Shown& shown : controls) {
            const int id = shown.id;
            SCOPED_TRACE(id);
            const auto disabled = ColoursInside(probe::Control(dialog.m_hWnd, id), shown);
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
