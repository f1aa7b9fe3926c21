// One run of the solver: the hint points of the current picture from its question records.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/flag_string.h"
#include "screen/point_lists.h"
#include "solver/engine.h"

namespace {

constexpr int kSignatureTolerance = 1;

using Records = std::vector<const qna*>;

// The records of one picture, in the list's order; none for the empty name.
Records RecordsOf(const QnaList& questions, std::string_view picture) {
    Records records;
    if (picture.empty()) return records;
    for (const qna& record : questions) {
        if (Engine::TextBeforeColon(record.question) == picture) records.push_back(&record);
    }
    return records;
}

// The record's hint point in game-window coordinates, when it has one inside the picture. The
// sum is taken in 64 bits: downloaded points can be anything.
std::optional<Point> UsablePoint(const qna& record, const PictureView& picture) {
    const Point p = Engine::ParsePoint(record.answer);
    if (p == Point{-1, -1}) return std::nullopt;
    const std::int64_t x = std::int64_t{p.x} + picture.origin.x;
    const std::int64_t y = std::int64_t{p.y} + picture.origin.y;
    const Rect& r = picture.rect;
    if (x < r.left || x > r.right || y < r.top || y > r.bottom) return std::nullopt;
    return Point{static_cast<int>(x), static_cast<int>(y)};
}

bool Contains(const PointList& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

bool ShowsMagnifier(const FlagString& flags) {
    return flags.size() > kMagnifierFlag && flags[kMagnifierFlag] == 'X';
}

// A cursor that ran past the points placed starts again at the first.
int WrappedCursor(int cursor, int count) {
    return cursor < 0 || cursor >= count ? 0 : cursor;
}

// The objects that the list shows: every pair of screen key and record within tolerance, so a
// point can stand more than once. The first one offered is chosen at random.
int PlaceListedObjects(const SolverInput& in, const Records& records, const RandomSource& random,
                       SolverResult& out) {
    int count = 0;
    for (const ui::CString& key : in.picture.keys) {
        for (const qna* record : records) {
            if (count == kHintPointCount) break;
            if (!Engine::SignaturesMatch(Engine::TextAfterColon(record->question), key,
                                         kSignatureTolerance)) {
                continue;
            }
            const std::optional<Point> q = UsablePoint(*record, in.picture);
            if (!q) continue;
            if (!Contains(out.foundPoints, *q)) out.foundPoints.push_back(*q);
            out.hintPoints[static_cast<size_t>(count++)] = *q;
        }
    }
    if (count > 0) {
        out.magnifierCursor = 0;
        std::swap(out.hintPoints[0], out.hintPoints[static_cast<size_t>(random() % count)]);
    }
    return count;
}

// The magnifying-glass spots not found yet, the first record's last, offered one per run from
// the magnifier cursor on.
void PlaceMagnifierSpots(const SolverInput& in, const Records& records, SolverResult& out) {
    PointList spots;
    for (const qna* record : records) {
        if (spots.size() == kHintPointCount) break;
        if (Engine::TextAfterColon(record->question) != kMagnifierKey) continue;
        const std::optional<Point> q = UsablePoint(*record, in.picture);
        if (q && !Contains(in.foundPoints, *q)) spots.push_back(*q);
    }
    if (spots.empty()) return;
    std::rotate(spots.begin(), spots.begin() + 1, spots.end());
    std::copy(spots.begin(), spots.end(), out.hintPoints.begin());
    out.magnifierHintsActive = true;
    const int n = static_cast<int>(spots.size());
    const int c = WrappedCursor(in.magnifierCursor, n);
    if (c != in.magnifierCursor) out.magnifierCursor = 0;
    std::swap(out.hintPoints[0], out.hintPoints[static_cast<size_t>(c)]);
}

// The known differences, offered one per run from the difference cursor on; coming back to the
// first one offered completes the cycle.
void PlaceKnownDifferences(const SolverInput& in, const Records& records, SolverResult& out) {
    int count = 0;
    for (const qna* record : records) {
        if (count == kHintPointCount) break;
        if (Engine::TextAfterColon(record->question) != kSpotDifferenceKey) continue;
        if (const std::optional<Point> q = UsablePoint(*record, in.picture)) {
            out.hintPoints[static_cast<size_t>(count++)] = *q;
        }
    }
    if (count == 0) {
        out.knownDifferencesUnusable = true;
        return;
    }
    const int c = WrappedCursor(in.differenceCursor, count);
    if (c != in.differenceCursor) out.differenceCursor = 0;
    if (c == in.differenceFirst) out.differencesCycled = true;
    if (in.differenceFirst == -1) out.differenceFirst = c;
    std::swap(out.hintPoints[0], out.hintPoints[static_cast<size_t>(c)]);
}

}  // namespace

bool Engine::IsPictureKnown(const QnaList& questions, std::string_view picture) {
    return !picture.empty() &&
           std::any_of(questions.begin(), questions.end(), [&](const qna& record) {
               return TextBeforeColon(record.question) == picture;
           });
}

SolverResult Engine::Solve(const SolverInput& in, const RandomSource& random) {
    SolverResult out;
    out.foundPoints = in.foundPoints;
    out.magnifierCursor = in.magnifierCursor;
    out.differenceCursor = in.differenceCursor;
    out.differenceFirst = in.differenceFirst;
    if (in.state != kHiddenObjects && in.state != kSpotTheDifference) return out;
    const Records records = RecordsOf(*in.questions, in.picture.name);
    if (records.empty()) return out;

    if (in.state == kSpotTheDifference) {
        PlaceKnownDifferences(in, records, out);
    } else if (PlaceListedObjects(in, records, random, out) == 0 && ShowsMagnifier(in.flags)) {
        PlaceMagnifierSpots(in, records, out);
    }
    return out;
}
