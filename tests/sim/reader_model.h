// The reader's view of the game window, written from the visual contract for these tests with
// the toolkit's own searches over g_windowSnapshot: the anchor tests in their order, the button
// probes, and the marker, difference and text-line searches.
#pragma once

#include <optional>
#include <vector>

#include "sim/geometry.h"
#include "sim/image.h"
#include "win/win.h"

namespace reader_model {

// g_windowSnapshot := the pixels of a window image (its outer top-left at (0, 0)).
void UseSnapshot(const sim::Image& window);
// g_windowSnapshot := a capture of the window from the screen.
void TakeSnapshot(win::HWND window);
// Deletes the snapshot.
void ReleaseSnapshot();

// Every search below reads the snapshot through the window handle, as the reader does.
struct Location {
    int state = 0;
    win::POINT anchor{};
};

// The anchor tests over the area, in the reader's order.
Location Locate(win::HWND window, const sim::Box& area);

// The reader's button rectangle for a flag, relative to the anchor.
sim::Box ButtonRect(int flag, win::POINT anchor);

struct ProbeResult {
    bool shown = false;
    sim::Box rect;       // the rectangle after the probe: the hit area the reader will click
    int templateId = 0;  // the template that matched; 0 for the play-again box
};

// One probe (flag 19 is the play-again test with its fallback).
ProbeResult Probe(win::HWND window, int flag, win::POINT anchor);

// The flags a state probes, stall probes included.
std::vector<int> ProbedFlags(int state);

// Marker points of states 10 and 8, with the reader's crossing out.
std::vector<win::POINT> CollectMarkers(win::HWND window, win::POINT anchor);
std::vector<win::POINT> CollectMarkersB(win::HWND window, win::POINT anchor);

// State 9: difference points in the left picture.
std::vector<win::POINT> FindDifferences(win::HWND window, win::POINT anchor);

// State 11: the first row of each text line of the list area.
std::vector<int> TextLineRows(win::HWND window, win::POINT anchor);

// Template 988 in the right-edge strip of a window of the given width.
std::optional<win::POINT> FindEdgeMark(win::HWND window, int windowWidth);

}  // namespace reader_model
