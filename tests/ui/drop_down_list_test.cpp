// A drop-down list with more items than its dropped height holds: a part of them and a scroll
// bar, used with the mouse at screen coordinates.
#include <algorithm>
#include <string>

#include "ui/ui_fixture.h"

namespace {

using DropDownListTest = UiTest;

constexpr int kItems = 9;

struct DroppedList {
    win::HWND window = nullptr;
    win::RECT rect{};
    int itemHeight = 0;
    int rows = 0;

    // The middle of a row, and of the scroll bar's parts.
    win::POINT Row(int row) const {
        return {(rect.left + rect.right) / 2 - 10,
                rect.top + 1 + row * itemHeight + itemHeight / 2};
    }
    win::POINT UpArrow() const { return {rect.right - 9, rect.top + 9}; }
    win::POINT DownArrow() const { return {rect.right - 9, rect.bottom - 9}; }
    win::POINT TrackBottom() const { return {rect.right - 9, rect.bottom - 20}; }
};

DroppedList Dropped(win::HWND combo) {
    DroppedList list;
    list.window = win::FindWindowA("ComboLBox", nullptr);
    list.rect = probe::ScreenRect(list.window);
    list.itemHeight = static_cast<int>(win::SendMessageA(combo, win::CB_GETITEMHEIGHT, 0, 0));
    list.rows = (list.rect.bottom - list.rect.top - 2) / list.itemHeight;
    return list;
}

TEST_F(DropDownListTest, ShowsWhatFitsBelowItsFieldAndScrollsByArrowTrackAndThumb) {
    demo::DemoDialog dialog;
    Script script;
    win::HWND combo = nullptr;
    DroppedList list;
    const auto open = [&] { user::Click(probe::Centre(combo)); };
    const auto chooseRow = [&](int row) { return [&, row] { user::Click(list.Row(row)); }; };
    script.Then([&] {
        combo = probe::Control(dialog.m_hWnd, demo::kPlayTimeList);
        dialog.playTime.ResetContent();
        for (int i = 0; i < kItems; ++i)
            dialog.playTime.AddString(std::to_string(i).c_str());
        dialog.playTime.SetCurSel(kItems - 1);
        open();
    });
    script.Then([&] {
        list = Dropped(combo);
        ASSERT_NE(list.window, nullptr);
        // The template's 60 units hold the field and, below it, whole items only.
        const ui::DialogUnits units = ui::DialogUnitsOf(*ui::FindDialogTemplate(demo::kDialogId));
        const int below = units.ToPixelsY(60) - probe::ScreenRect(combo).bottom +
                          probe::ScreenRect(combo).top - 2;
        EXPECT_EQ(list.rows, below / list.itemHeight);
        ASSERT_LT(list.rows, kItems - 2);
        EXPECT_EQ((list.rect.bottom - list.rect.top - 2) % list.itemHeight, 0);
        // The selection shows: the list is scrolled to its end.
        user::Click(list.UpArrow());
    });
    // Clicks on the scroll bar neither choose nor close.
    script.Then(chooseRow(0));
    script.Then([&] {
        EXPECT_EQ(probe::Selection(combo), kItems - list.rows - 1);
        EXPECT_EQ(dialog.listChanges, 1);
        dialog.playTime.SetCurSel(0);
        open();
    });
    script.Then([&] { user::Click(list.DownArrow()); });
    script.Then([&] {
        EXPECT_NE(win::FindWindowA("ComboLBox", nullptr), nullptr);
        user::Click(list.Row(0));
    });
    script.Then([&] {
        EXPECT_EQ(probe::Selection(combo), 1);
        dialog.playTime.SetCurSel(0);
        open();
    });
    script.Then([&] { user::Click(list.TrackBottom()); });  // a page down
    script.Then(chooseRow(0));
    script.Then([&] {
        EXPECT_EQ(probe::Selection(combo), std::min(list.rows, kItems - list.rows));
        dialog.playTime.SetCurSel(0);
        open();
    });
    // The thumb, at the top of its track below the up arrow, dragged to the bottom.
    script.Then([&] {
        user::MoveTo(list.rect.right - 9, list.rect.top + 1 + 17 + 2);
        user::Button(true);
        user::MoveTo(list.rect.right - 9, list.rect.bottom + 40);
        user::Button(false);
    });
    script.Then([&] {
        EXPECT_NE(win::FindWindowA("ComboLBox", nullptr), nullptr);
        user::Click(list.Row(0));
    });
    script.Then([&] {
        EXPECT_EQ(probe::Selection(combo), kItems - list.rows);
        // The arrow keys on the closed field still step through every item.
        user::Press(win::VK_DOWN);
    });
    script.Then([&] {
        EXPECT_EQ(probe::Selection(combo), kItems - list.rows + 1);
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

}  // namespace
