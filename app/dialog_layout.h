// Where the main dialog puts its controls at run time, and its size on a high-resolution screen.
#pragma once

#include <array>
#include <optional>

#include "app/main_dialog_template.h"
#include "win/win.h"

struct ControlPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};

// The four command buttons, in the order they are moved.
inline constexpr std::array<ControlPlace, 4> kButtonPlaces{{
    {kShowHintButton, 11, 237, 99, 29},
    {kPlayHintButton, 11, 267, 99, 29},
    {kAutoPlayButton, 117, 237, 99, 29},
    {kCollapseButton, 117, 267, 99, 29},
}};
inline constexpr ControlPlace kPanelPlace{kPanelControl, 8, 11, 220, 180};

// The hidden static, from the bottom right of the client area.
ControlPlace HiddenStaticPlace(int clientWidth, int clientHeight);

// The screen's resolution as the dialog takes it: the mean of both axes.
int ScreenResolution(int dotsPerInchX, int dotsPerInchY);
// The window's size for the skin bitmap's size above 96 dots per inch; none at 96 or below.
std::optional<win::SIZE> HighResolutionWindowSize(int resolution, win::SIZE bitmap);
