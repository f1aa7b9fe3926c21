// Template searches that cross out every match in a working copy of a region, so that the same
// place is not found again: the loops behind the marker and difference points.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/dib_image.h"
#include "toolkit/geometry.h"
#include "win/win.h"

// The colour of the crossing-out, the search pen's green.
constexpr win::COLORREF kCrossOutColour = 0x0000FF00;

// One loop over a working copy: its templates tried in order at one tolerance, every match
// crossed out as soon as it is found. Next gives what searching all templates from the top after
// every crossing-out would give. For a template with no pixel that the crossing-out colour matches,
// a crossing-out can only end matches, never start one, so its search resumes where it last
// matched and stops for good once it finds nothing; any other template is searched from the top
// every time.
class CrossOutScan {
  public:
    // More matches than any game screen shows; a loop stops after these.
    static constexpr int kMaxMatches = 1024;

    CrossOutScan(DibImage& copy, const std::vector<win::WORD>& templateIds, int tolerance,
                 int crossOutHalfWidth);

    // The centre of the first match in raster order of the first template that matches, crossed
    // out already. False when nothing matches any more, when the match is the one just crossed out
    // (the crossing-out left it matching, so it would come back for ever), and after kMaxMatches.
    bool Next(Point& centre);

  private:
    struct Pattern {
        std::unique_ptr<DibImage> pixels;
        bool rescanFromTop = false;
        bool exhausted = false;
        Point resumeAt;  // top-left of the last match
    };

    DibImage& copy_;
    std::vector<Pattern> patterns_;
    int tolerance_;
    int halfWidth_;
    int matches_ = 0;
    bool finished_ = false;
    int lastPattern_ = -1;
    Point lastTopLeft_;
};
