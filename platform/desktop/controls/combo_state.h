// What a drop-down list's field and its dropped list share.
#pragma once

#include <string>
#include <vector>

#include "desktop/controls/control_kit.h"

namespace desktop::detail {

struct ComboState : ControlState {
    std::vector<std::string> items;
    int selection = -1;
    // The field and its dropped list together, as the control was made: the list gets what lies
    // below the field.
    int droppedHeight = 0;
    win::HWND list = nullptr;  // the dropped list while it is open
};

// The width of the field's button and of the list's scroll bar.
constexpr int kComboButtonWidth = 17;

int ComboItemHeight(win::HWND combo);
// A raised button with an arrow pointing up or down, drawn in ink.
void PaintArrowButton(const ControlPaint& paint, const win::RECT& button, bool up,
                      win::COLORREF ink);
// Selects the item (-1: none); one the person chose is told to the parent (CBN_SELCHANGE).
void SelectComboItem(win::HWND combo, ComboState& state, int index, bool byUser);
// Drops the list below the field, scrolled so that the selection shows.
void OpenComboList(win::HWND combo, ComboState& state);
// Closes the list; an item chosen from it (>= 0) is selected as the person's choice.
void CloseComboList(win::HWND combo, ComboState& state, int chosen);
// The open list lights the selection and scrolls to show it.
void ShowComboSelection(const ComboState& state);

}  // namespace desktop::detail
