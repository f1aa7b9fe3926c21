#include "toolkit/template_search.h"

#include <algorithm>
#include <optional>

#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/image_search.h"

namespace {

// Differing pixels allowed by a percentage, rounded through single precision as the program
// always has; bounded, so that any percentage gives a defined count.
int Allowance(int percent, const DibImage& templ) {
    const double pixels = static_cast<double>(templ.GetWidth()) * templ.GetHeight();
    const double allowed = std::clamp(percent / 100.0 * pixels, -1.0, pixels);
    return static_cast<int>(static_cast<float>(allowed));
}

// No percentage: the exact search.
bool Match(win::HBITMAP image, win::HBITMAP templ, Point& point, std::optional<int> percent) {
    DibImage picture;
    DibImage pattern;
    if (!picture.CreateFromHBITMAP(image) || !pattern.CreateFromHBITMAP(templ)) return false;
    const int allowance = percent ? Allowance(*percent, pattern) : 0;
    return SearchTemplateInImage(picture, pattern, g_matchTolerance, allowance, point);
}

bool FindInWindow(win::HWND window, win::HBITMAP templ, Point& point, Rect rect, bool outlineMatch,
                  bool outlineSearch, std::optional<int> percent) {
    DibImage crop;
    DibImage pattern;
    Point found;
    const bool ok = CropImageOfWindow(window, rect, crop) && pattern.CreateFromHBITMAP(templ) &&
                    SearchTemplateInImage(crop, pattern, g_matchTolerance,
                                          percent ? Allowance(*percent, pattern) : 0, found);
    if (ok) point = {found.x + rect.left, found.y + rect.top};
    if (outlineMatch || outlineSearch) {
        const ReleasedDC dc = ReleasedDC::OfWindow(window);
        if (dc && outlineSearch) DrawOutline(dc.get(), rect, g_searchPen);
        if (dc && ok && outlineMatch) {
            const win::SIZE size = GetBitmapSize(templ);
            const int halfWidth = size.cx / 2;
            const int halfHeight = size.cy / 2;
            DrawOutline(dc.get(),
                        {point.x - halfWidth, point.y - halfHeight, point.x + halfWidth,
                         point.y + halfHeight},
                        g_matchPen);
        }
    }
    return ok;
}

bool FindLoadedResource(win::HWND window, win::WORD resourceId, Point& point, Rect rect,
                        bool outlineMatch, bool outlineSearch, std::optional<int> percent) {
    const BitmapHandle templ(LoadTemplateBitmap(resourceId));
    if (!templ) return false;
    return FindInWindow(window, templ.get(), point, rect, outlineMatch, outlineSearch, percent);
}

}  // namespace

bool MatchTemplate(win::HBITMAP image, win::HBITMAP templ, Point& point) {
    return Match(image, templ, point, std::nullopt);
}

bool MatchTemplateFuzzy(win::HBITMAP image, win::HBITMAP templ, Point& point, int percent) {
    return Match(image, templ, point, percent);
}

bool FindTemplateInBitmap(win::HBITMAP image, win::HBITMAP templ, Point& point) {
    return MatchTemplate(image, templ, point);
}

bool FindResourceInBitmap(win::HBITMAP image, win::WORD resourceId, Point& point) {
    const BitmapHandle templ(LoadTemplateBitmap(resourceId));
    return templ && FindTemplateInBitmap(image, templ.get(), point);
}

bool FindResourceInImage(const DibImage& image, win::WORD resourceId, Point& point) {
    const BitmapHandle templ(LoadTemplateBitmap(resourceId));
    DibImage pattern;
    return templ && pattern.CreateFromHBITMAP(templ.get()) &&
           SearchTemplateInImage(image, pattern, g_matchTolerance, 0, point);
}

bool FindTemplateInWindow(win::HWND window, win::HBITMAP templ, Point& point, Rect rect,
                          bool outlineMatch, bool outlineSearch) {
    return FindInWindow(window, templ, point, rect, outlineMatch, outlineSearch, std::nullopt);
}

bool FindTemplateInWindowFuzzy(win::HWND window, win::HBITMAP templ, Point& point, Rect rect,
                               bool outlineMatch, bool outlineSearch, int percent) {
    return FindInWindow(window, templ, point, rect, outlineMatch, outlineSearch, percent);
}

bool FindResourceInWindow(win::HWND window, win::WORD resourceId, Point& point, Rect rect,
                          bool outlineMatch, bool outlineSearch) {
    return FindLoadedResource(window, resourceId, point, rect, outlineMatch, outlineSearch,
                              std::nullopt);
}

bool FindResourceInWindowFuzzy(win::HWND window, win::WORD resourceId, Point& point, Rect rect,
                               bool outlineMatch, bool outlineSearch, int percent) {
    return FindLoadedResource(window, resourceId, point, rect, outlineMatch, outlineSearch,
                              percent);
}
