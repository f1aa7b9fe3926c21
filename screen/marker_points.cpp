#include <array>

#include "screen/cross_out_scan.h"
#include "screen/game_screen.h"
#include "screen/picture_difference.h"
#include "screen/point_lists.h"
#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/image_search.h"

namespace {

// A place of the screen-8 map carries a label this near-white, 35 to 40 rows above its mark.
constexpr win::COLORREF kLabelColour = 0x00F6F7F6;
constexpr int kLabelTolerance = 15;
constexpr int kLabelMinimum = 3;

// The shifts of the left picture that are tried, in this order.
constexpr int kFirstShift = -1;
constexpr int kLastShift = 3;
constexpr int kAlignThreshold = 20;
constexpr int kDifferenceThreshold = 25;
constexpr int kNearDistance = 20;
// More differences than this are no spot-the-difference picture.
constexpr std::size_t kMaxDifferencePoints = 60;

struct BlobTemplate {
    win::WORD id;
    int crossOutHalfWidth;
};
// White squares of 7 down to 3 pixels.
constexpr std::array<BlobTemplate, 5> kBlobTemplates = {
    {{235, 3}, {236, 2}, {237, 2}, {238, 1}, {239, 1}}};

}  // namespace

void GameScreen::CollectMarkers(int left, int top, int right, int bottom) {
    g_markerPoints.clear();
    DibImage work;
    CropImageOfWindow(m_gameWindow, {left, top, right, bottom}, work);
    CrossOutScan marks(work, {177, 178}, 35, 1);
    Point m;
    while (marks.Next(m))
        g_markerPoints.push_back({left + m.x, top + m.y + 3});
}

void GameScreen::CollectMarkersB(int left, int top, int right, int bottom) {
    g_markerPointsB.clear();
    DibImage work;
    CropImageOfWindow(m_gameWindow, {left, top, right, bottom}, work);
    // The mark of the bottom bar's button is no place of the map.
    const Rect excluded{m_anchorX - 370 - left, m_anchorY - 14 - top, m_anchorX - 256 - left,
                        m_anchorY + 31 - top};
    Point m;
    CrossOutScan places(work, {223, 243, 253}, 105, 1);
    while (places.Next(m)) {
        if (PointInRect(excluded, m.x, m.y)) continue;
        const Rect label{m.x - 60, m.y - 40, m.x + 10, m.y - 35};
        if (CountColorInImage(work, kLabelColour, kLabelTolerance, label) < kLabelMinimum) {
            continue;
        }
        g_markerPointsB.push_back({left + m.x - 10, top + m.y - 5});
    }
    CrossOutScan pins(work, {254}, 5, 1);
    while (pins.Next(m))
        g_markerPointsB.push_back({left + m.x - 20, top + m.y});
}

void GameScreen::FindDifferences() {
    g_differencePoints.clear();
    const int x = m_anchorX;
    const int y = m_anchorY;
    const Rect right{x + 408, y - 277, x + 732, y + 320};
    const Rect base{x + 75, y - 277, x + 399, y + 320};

    // The left picture may be drawn a pixel or few off its base place: take the shift at which the
    // most pixels agree, the earlier shift on a tie, the base place when none agrees at all. One
    // crop wide enough for every shift holds each shift's crop.
    DibImage rightPicture;
    CropImageOfWindow(m_gameWindow, right, rightPicture);
    DibImage leftPictures;
    CropImageOfWindow(m_gameWindow,
                      {base.left + kFirstShift, base.top, base.right + kLastShift, base.bottom},
                      leftPictures);
    int aligned = 0;
    int bestCount = 0;
    for (int shift = kFirstShift; shift <= kLastShift; ++shift) {
        const int count =
            AgreeingPixels(leftPictures, shift - kFirstShift, rightPicture, kAlignThreshold);
        if (count > bestCount) {
            bestCount = count;
            aligned = shift;
        }
    }

    DibImage mask;
    DifferenceMask(leftPictures, aligned - kFirstShift, rightPicture, kDifferenceThreshold, mask);
    for (const BlobTemplate& blob : kBlobTemplates) {
        if (!g_differencePoints.empty()) break;
        CrossOutScan blobs(mask, {blob.id}, 0, blob.crossOutHalfWidth);
        Point m;
        while (g_differencePoints.size() <= kMaxDifferencePoints && blobs.Next(m)) {
            const Point p{base.left + aligned + m.x, base.top + m.y};
            if (!IsNearKnownPoint(p.x, p.y, kNearDistance)) g_differencePoints.push_back(p);
        }
    }
    if (g_differencePoints.size() > kMaxDifferencePoints) g_differencePoints.clear();
}

bool GameScreen::IsNearKnownPoint(int x, int y, int distance) {
    const float limit = static_cast<float>(distance);
    for (const PointList* list : {&g_differencePoints, &g_clickedPoints}) {
        for (const Point& p : *list) {
            if (FloatLessEps(PointDistance(p.x, p.y, x, y), limit)) return true;
        }
    }
    return false;
}
