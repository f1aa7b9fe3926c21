// A popup menu's window ("#32768"): the menu's items in rows inside a raised border, the item
// under the mouse lit. While it is open it holds the mouse: releasing a button on an item the
// person may choose closes it with that command; a press outside it or the loss of the mouse
// closes it without one. Keys are the tracker's to hand to it: Escape closes it, the up and down
// arrows move the light among the items that may be chosen, Enter chooses the lit one.
// Cascading popups are not offered: an entry that holds a popup is shown but cannot be chosen.
#pragma once

#include <optional>
#include <vector>

#include "desktop/shell_script.h"

namespace desktop::detail {

// The edge in pixels; the rest at 96 dots per inch, grown with the resolution.
namespace menu_look {
constexpr int kBorder = 3;
constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;
constexpr int kCharWidth = 7;
constexpr int kTextMargins = 48;  // room for a check mark on the left and an arrow on the right
}  // namespace menu_look

// The popup's size for its items.
win::SIZE MenuPopupSize(const std::vector<MenuTemplateItem>& items);
// Shows the popup at the rectangle on the screen, above everything and without taking the
// activation, holding the mouse. TPM_RIGHTBUTTON in the flags lets the right button choose too.
// Null when the window cannot be made. Call with Mutex() released.
win::HWND OpenMenuPopup(win::HMENU menu, win::HWND owner, const win::RECT& placed, win::UINT flags);
// None while the popup is open; once it is closed (or gone) the command chosen, 0 for none.
std::optional<win::UINT> MenuPopupOutcome(win::HWND popup);
// Where an item of the menu is on the screen while a popup shows it. Call with Mutex() released.
std::optional<win::RECT> MenuPopupItemRect(win::HMENU menu, win::UINT position);

}  // namespace desktop::detail
