// Dialog templates: what a dialog shows, as data registered by numeric id. Sizes and places are
// in dialog units; one unit is 6/4 pixel across and 13/8 pixel down on every display (the base
// units of an 8-point sans-serif dialog font at 96 dots per inch).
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

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

}  // namespace ui
