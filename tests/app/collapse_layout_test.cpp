#include "app/collapse_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "app/dialog_layout.h"
#include "app/main_dialog_steps.h"
#include "desktop/desktop.h"
#include "stand_in_dialog.h"

namespace {

class CollapsedLayout : public testing::Test {
  protected:
    void SetUp() override {
        // Each test starts from a fresh simulated desktop before the dialog and its controls are
        // made.
        desktop::Reset();
        dialog_ = CreateStandInDialog();
        for (const ControlPlace& place : kButtonPlaces)
            AddControl(place, "button");
        AddControl(kPanelPlace, "");
    }
    void TearDown() override { win::DestroyWindow(dialog_); }

    void AddControl(const ControlPlace& place, const char* text) {
        // The control id travels in the HMENU argument, as for any child window, so Control can
        // find it again through GetDlgItem.
        win::CreateWindowExA(0, kStandInDialogClass, text, win::WS_CHILD | win::WS_VISIBLE, place.x,
                             place.y, place.width, place.height, dialog_,
                             reinterpret_cast<win::HMENU>(static_cast<win::UINT_PTR>(place.id)),
                             nullptr, nullptr);
    }
    win::HWND Control(int id) const { return win::GetDlgItem(dialog_, id); }
    std::map<int, win::RECT> ButtonRects() const {
        std::map<int, win::RECT> rects;
        for (const ControlPlace& place : kButtonPlaces)
            win::GetWindowRect(Control(place.id), &rects[place.id]);
        return rects;
    }
    std::string CollapseText() const {
        // 32 characters hold both "Collapse" and "Expand"; GetWindowTextA cuts longer text to fit.
        char text[32] = {};
        win::GetWindowTextA(Control(kCollapseButton), text, sizeof(text));
        return text;
    }

    win::HWND dialog_ = nullptr;
};

TEST_F(CollapsedLayout, CollapseThenExpandGivesBackEveryPlace) {
    win::RECT window;
    win::GetWindowRect(dialog_, &window);
    const std::map<int, win::RECT> buttons = ButtonRects();

    ApplyCollapsedLayout(dialog_, true, false);
    win::RECT collapsed;
    win::GetWindowRect(dialog_, &collapsed);
    EXPECT_EQ(collapsed.left, window.left);
    EXPECT_EQ(collapsed.top, window.top);
    EXPECT_EQ(collapsed.right, window.right);
    // Only the bottom edge moves: a window ending at 500 ends at 268 once collapsed.
    EXPECT_EQ(collapsed.bottom, window.bottom - 232);
    for (const auto& [id, rect] : ButtonRects()) {
        EXPECT_EQ(rect.left, buttons.at(id).left) << id;
        EXPECT_EQ(rect.top, buttons.at(id).top - 232) << id;
        // Moving keeps each button at its 99 by 29 size.
        EXPECT_EQ(rect.right - rect.left, 99) << id;
        EXPECT_EQ(rect.bottom - rect.top, 29) << id;
    }
    EXPECT_FALSE(win::IsWindowVisible(Control(kPanelPlace.id)));
    EXPECT_FALSE(win::IsWindowEnabled(Control(kShowHintButton)));
    EXPECT_EQ(CollapseText(), "Expand");

    ApplyCollapsedLayout(dialog_, false, false);
    win::RECT expanded;
    win::GetWindowRect(dialog_, &expanded);
    EXPECT_EQ(expanded.bottom, window.bottom);
    for (const auto& [id, rect] : ButtonRects())
        EXPECT_EQ(rect.top, buttons.at(id).top) << id;
    EXPECT_TRUE(win::IsWindowVisible(Control(kPanelPlace.id)));
    EXPECT_TRUE(win::IsWindowEnabled(Control(kShowHintButton)));
    EXPECT_EQ(CollapseText(), "Collapse");
}

TEST_F(CollapsedLayout, ExpandingDuringAutoPlayLeavesShowHintDisabled) {
    // With auto-play on, Show Hint stays disabled both collapsed and expanded, while the panel
    // still comes back.
    ApplyCollapsedLayout(dialog_, true, true);
    EXPECT_FALSE(win::IsWindowEnabled(Control(kShowHintButton)));
    ApplyCollapsedLayout(dialog_, false, true);
    EXPECT_FALSE(win::IsWindowEnabled(Control(kShowHintButton)));
    EXPECT_TRUE(win::IsWindowVisible(Control(kPanelPlace.id)));
}

}  // namespace
