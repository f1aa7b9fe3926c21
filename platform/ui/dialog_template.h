// Dialog templates: what a dialog shows, as data registered by numeric id. Sizes and places are
// in dialog units: a quarter of the mean letter width of the dialog's font across and an eighth
// of its cell height down, the font being asked for in points at the screen's resolution (so
// 6/4 by 13/8 pixel for 8-point "MS Sans Serif" at 96 dots per inch, more at higher ones).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "win/win.h"

namespace ui {

enum class ControlKind {
    PushButton,
    DefPushButton,  // the dialog's default button: Enter presses it
    AutoCheckBox,
    GroupBox,
    Text,  // a static; SS_CENTER, SS_RIGHT, SS_SUNKEN, SS_NOTIFY and WS_BORDER in `style`
    Icon,  // a static showing icon resource `icon`
    Edit,
    DropDownList,
    Trackbar,
};

struct ControlTemplate {
    ControlTemplate(int id, ControlKind kind, std::string text, int x, int y, int width, int height,
                    win::DWORD style = 0)
        : id(id),
          kind(kind),
          text(std::move(text)),
          x(x),
          y(y),
          width(width),
          height(height),
          style(style) {}
    // Copies with one more attribute, for tables of templates.
    ControlTemplate Hidden() const {
        ControlTemplate copy = *this;
        copy.hidden = true;
        return copy;
    }
    ControlTemplate WithIcon(int iconId) const {
        ControlTemplate copy = *this;
        copy.icon = iconId;
        return copy;
    }
    ControlTemplate WithItems(std::vector<std::string> list) const {
        ControlTemplate copy = *this;
        copy.items = std::move(list);
        return copy;
    }

    int id;  // -1 for controls nobody addresses
    ControlKind kind;
    std::string text;
    int x, y, width, height;  // dialog units, in the dialog's client area
    win::DWORD style;         // added to what the kind gives
    bool hidden = false;
    int icon = 0;                    // ControlKind::Icon, and icon push buttons (BS_ICON)
    std::vector<std::string> items;  // a drop-down list's initial items, in order
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    // WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, DS_MODALFRAME, ...; WS_POPUP is always added.
    win::DWORD style = 0;
    int width = 0, height = 0;  // of the client area, in dialog units
    std::string fontName;       // empty: the default GUI font
    int fontPoints = 8;
    int menu = 0;  // the menu bar's resource id, 0 for none; the bar sits above the client area
    std::vector<ControlTemplate> controls;
};

constexpr win::DWORD DS_MODALFRAME = 0x80;

// Replaces any template of the same id.
void RegisterDialogTemplate(DialogTemplate dialogTemplate);
// Null for an id nobody registered.
const DialogTemplate* FindDialogTemplate(int id);

// The character height (negative, as a logical font's) of the template's font at the screen's
// resolution.
int TemplateFontHeight(const DialogTemplate& dialogTemplate);

// The pixels of dialog units for one font: its mean letter width and cell height.
struct DialogUnits {
    int baseX = 0;
    int baseY = 0;
    int ToPixelsX(int units) const { return win::MulDiv(units, baseX, 4); }
    int ToPixelsY(int units) const { return win::MulDiv(units, baseY, 8); }
};
// The units of a dialog showing the template's font, or the default GUI font for a template
// without one.
DialogUnits DialogUnitsOf(const DialogTemplate& dialogTemplate);

}  // namespace ui
