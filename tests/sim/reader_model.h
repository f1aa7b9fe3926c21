// The reader's view of a page, written from the visual contract for these tests: the anchor
// tests in their order, the button probes, and the marker, difference and text-line searches,
// over a rendered image with the plain matcher.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "resources/pixel_matcher.h"
#include "sim/geometry.h"
#include "sim/image.h"

namespace reader_model {

using pixel_matcher::Area;

struct Location {
    int state = 0;
    win::POINT anchor{};
};

// The anchor tests over the area of the image, in the reader's order.
Location Locate(const sim::Image& image, Area area);

// The reader's button rectangle i relative to the anchor.
sim::Box ButtonRect(int flag, win::POINT anchor);

struct ProbeResult {
    bool shown = false;
    sim::Box rect;       // the rectangle after the probe: the hit area the reader will click
    int templateId = 0;  // the template that matched; 0 for the play-again box
};

// One probe of the state's probes (flag 19 is the play-again test with its fallback).
ProbeResult Probe(const sim::Image& image, int flag, win::POINT anchor);

// The flags a state probes (stall probes included).
std::vector<int> ProbedFlags(int state);

// Marker points of states 10 and 8, with the crossing out of the reader.
std::vector<win::POINT> CollectMarkers(const sim::Image& image, win::POINT anchor);
std::vector<win::POINT> CollectMarkersB(const sim::Image& image, win::POINT anchor);

// State 9: difference points in the left picture.
std::vector<win::POINT> FindDifferences(const sim::Image& image, win::POINT anchor);

// State 11: the first row of each text line in the list area.
std::vector<int> TextLineRows(const sim::Image& image, win::POINT anchor);

bool EdgeMarkFound(const sim::Image& image, int windowWidth, win::POINT* centre);

}  // namespace reader_model
