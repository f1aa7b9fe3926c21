/*
 * Runs the crossing-out loop declared in the header. The constructor loads each template and marks
 * the ones the crossing-out colour can bring back. Next searches the templates in order against
 * the working copy and outlines each hit in that colour before returning it.
 */
#include "screen/cross_out_scan.h"

#include "toolkit/capture.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/image_search.h"

CrossOutScan::CrossOutScan(DibImage& copy, const std::vector<win::WORD>& templateIds, int tolerance,
                           int crossOutHalfWidth)
    : copy_(copy), tolerance_(tolerance), halfWidth_(crossOutHalfWidth) {
    for (win::WORD id : templateIds) {
        const BitmapHandle bitmap(LoadTemplateBitmap(id));
        Pattern pattern;
        pattern.pixels = std::make_unique<DibImage>();
        // A template whose bitmap fails to load or convert starts exhausted, so Next skips it.
        pattern.exhausted = !bitmap || !pattern.pixels->CreateFromHBITMAP(bitmap.get());
        // Counting at the scan's own tolerance decides whether any template pixel matches the
        // crossing-out green.
        pattern.rescanFromTop = CountColorInImage(*pattern.pixels, kCrossOutColour, tolerance) > 0;
        patterns_.push_back(std::move(pattern));
    }
}

bool CrossOutScan::Next(Point& centre) {
    if (finished_ || matches_ >= kMaxMatches) return false;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        Pattern& pattern = patterns_[i];
        if (pattern.exhausted) continue;
        const DibImage& templ = *pattern.pixels;
        Point found;
        if (!SearchTemplateInImage(copy_, templ, tolerance_, 0, found,
                                   pattern.rescanFromTop ? Point{} : pattern.resumeAt)) {
            // A crossing-out can bring back only templates that match its colour.
            pattern.exhausted = !pattern.rescanFromTop;
            continue;
        }
        // The search reports the match centre. Halving the template size gives back its top-left,
        // where this template's next search resumes.
        const Point topLeft{found.x - templ.GetWidth() / 2, found.y - templ.GetHeight() / 2};
        const int index = static_cast<int>(i);
        // The same template at the same top-left as the previous match means the outline did not
        // end it, so the loop stops for good.
        if (index == lastPattern_ && topLeft == lastTopLeft_) break;
        lastPattern_ = index;
        lastTopLeft_ = topLeft;
        pattern.resumeAt = topLeft;
        ++matches_;
        centre = found;
        OutlineInImage(copy_,
                       {found.x - halfWidth_, found.y - halfWidth_, found.x + halfWidth_,
                        found.y + halfWidth_},
                       kCrossOutColour);
        return true;
    }
    finished_ = true;
    return false;
}
