/*
 * Answers the reader's questions about a game window by running toolkit template and colour
 * searches in boxes placed relative to an anchor point. Locate picks a state from the first anchor
 * test that matches. ProbedFlags lists the flags for that state, and Probe checks each flag inside
 * its ButtonRect. The marker, difference and text-line searches capture a region into an
 * OwnedBitmap. They then search it repeatedly, outlining each match so the next search moves on.
 * The three snapshot functions each release any previous g_windowSnapshot before replacing it.
 */
#include "reader_model.h"

#include <map>

#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/pixel_ops.h"
#include "toolkit/template_search.h"

namespace reader_model {
namespace {

using sim::Box;

// Copies the four edges in the same order, with no adjustment between inclusive and exclusive
// edges.
Rect ToRect(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

// A bitmap the test owns for the length of a search.
class OwnedBitmap {
  public:
    OwnedBitmap() = default;
    // A slot that no capture ever filled stays null and is not deleted.
    ~OwnedBitmap() {
        if (bitmap_) win::DeleteObject(bitmap_);
    }
    // Copying is deleted so that no two objects ever delete the same handle.
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    // Returned by reference so that capture calls write their new bitmap straight into the slot,
    // which the destructor then owns.
    win::HBITMAP& Slot() { return bitmap_; }
    win::HBITMAP Get() const { return bitmap_; }

  private:
    win::HBITMAP bitmap_ = nullptr;
};

// The MatchToleranceScope lives only for this one search and carries the tolerance for it.
std::optional<win::POINT> Find(win::HWND window, int id, const Box& box, int tolerance) {
    const MatchToleranceScope scope(tolerance);
    Point p;
    if (!FindResourceInWindow(window, static_cast<win::WORD>(id), p, ToRect(box), false, false)) {
        return std::nullopt;
    }
    return win::POINT{p.x, p.y};
}

// Ids are tried in list order, and the first hit wins even if a later id would also match. An
// empty list gives nullopt.
std::optional<std::pair<int, win::POINT>> FindAny(win::HWND window, const std::vector<int>& ids,
                                                  const Box& box, int tolerance) {
    for (int id : ids) {
        if (auto p = Find(window, id, box, tolerance)) return std::make_pair(id, *p);
    }
    return std::nullopt;
}

// One tolerance scope covers every id. Only the point is returned, not which id matched.
std::optional<win::POINT> FindInBitmap(win::HBITMAP bitmap, const std::vector<int>& ids,
                                       int tolerance) {
    const MatchToleranceScope scope(tolerance);
    for (int id : ids) {
        Point p;
        if (FindResourceInBitmap(bitmap, static_cast<win::WORD>(id), p)) {
            return win::POINT{p.x, p.y};
        }
    }
    return std::nullopt;
}

int Count(win::HWND window, win::COLORREF colour, const Box& box, int tolerance) {
    return CountColorInWindowRect(window, colour, ToRect(box), tolerance);
}

// When move is set, a matched probe's rectangle becomes this box shifted by the match point. When
// it is empty, the button rectangle is kept.
struct ProbeSpec {
    std::vector<int> templates;
    int tolerance;
    std::optional<Box> move;  // offsets from the match centre
};

// Flags 17, 19 and 20 have no entry. Calling .at with any flag missing from the table throws
// std::out_of_range, so flag 19 is routed to PlayAgainProbe instead.
const std::map<int, ProbeSpec>& Probes() {
    static const std::map<int, ProbeSpec> probes = {
        {0, {{172, 175}, 25, {}}},
        {1, {{995}, 25, Box{-20, -13, 101, 12}}},
        {2, {{232, 233}, 25, Box{-18, -35, 97, 9}}},
        {3, {{229, 230}, 25, Box{-20, -25, 94, 17}}},
        {4, {{227, 228}, 25, Box{-22, -29, 92, 18}}},
        {5, {{221, 222, 251}, 25, Box{-20, -25, 93, 19}}},
        {6, {{246, 247}, 25, {}}},
        {7, {{244, 245}, 25, {}}},
        {8, {{248, 249}, 25, {}}},
        {9, {{219, 220}, 25, {}}},
        {10, {{216, 217}, 25, {}}},
        {11, {{199, 200}, 25, {}}},
        {12, {{195, 196}, 25, {}}},
        {13, {{193, 194}, 25, {}}},
        {14, {{190, 191}, 25, {}}},
        {15, {{187, 188}, 25, {}}},
        {16, {{184, 185}, 25, {}}},
        {18, {{173, 174, 197}, 25, Box{-5, -9, 78, 11}}},
        {21, {{234, 241, 242}, 10, {}}},
    };
    return probes;
}

// The search box is ButtonRect, and it stays the result when nothing matches. Example for flag 1
// with anchor (100,200): the search box is {190,317,410,409}. A match at (250,350) turns the
// rectangle into {230,337,351,362}.
ProbeResult PlainProbe(win::HWND window, int flag, win::POINT a) {
    const ProbeSpec& spec = Probes().at(flag);
    ProbeResult result{false, ButtonRect(flag, a), 0};
    if (const auto m = FindAny(window, spec.templates, result.rect, spec.tolerance)) {
        result.shown = true;
        result.templateId = m->first;
        if (spec.move) result.rect = spec.move->Offset(m->second.x, m->second.y);
    }
    return result;
}

// Needs four things, each of which otherwise falls back to flag 2's plain probe. First, a 996–998
// match. Second, at least 50 pixels of 0x00212121 or of 0 in the band to its right. Third, at
// least 10 pixels of 0x000096FF in one of the two small boxes above and below. Fourth, more than
// 20 grey pixels at tolerance 50. On success the grey box itself is the hit area, with templateId
// 0.
ProbeResult PlayAgainProbe(win::HWND window, win::POINT a) {
    const Box rect19{a.x - 82, a.y - 66, a.x + 216, a.y + 86};
    const auto found = FindAny(window, {998, 997, 996}, rect19, 35);
    if (!found) return PlainProbe(window, 2, a);
    const win::POINT m = found->second;
    const Box band{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
    if (Count(window, 0x00212121, band, 5) < 50 && Count(window, 0, band, 5) < 50) {
        return PlainProbe(window, 2, a);
    }
    if (Count(window, 0x000096FF, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, 35) < 10 &&
        Count(window, 0x000096FF, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, 35) < 10) {
        return PlainProbe(window, 2, a);
    }
    const Box grey{m.x + 30, m.y - 12, m.x + 152, m.y + 15};
    if (Count(window, 0x00212121, grey, 50) > 20) return {true, grey, 0};
    return PlainProbe(window, 2, a);
}

void CrossOut(win::HBITMAP work, win::POINT c, int half) {
    OutlineInBitmap(work, c.x - half, c.y - half, c.x + half, c.y + half);
}

}  // namespace

// A positive biHeight makes the DIB bottom-up, so top-down row y is written to row height−1−y.
// Bytes go in B, G, R order. Each row is padded to a multiple of 4: a width of 3 gives 9 bytes,
// rounded up to 12. If creation fails, the snapshot stays null. The image must hold at least
// width×height pixels.
void UseSnapshot(const sim::Image& window) {
    ReleaseSnapshot();
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = window.width;
    info.bmiHeader.biHeight = window.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    g_windowSnapshot =
        win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!g_windowSnapshot || !bits) return;
    const int stride = (window.width * 3 + 3) & ~3;
    auto* out = static_cast<win::BYTE*>(bits);
    for (int y = 0; y < window.height; ++y) {
        win::BYTE* row = out + static_cast<size_t>(window.height - 1 - y) * stride;
        for (int x = 0; x < window.width; ++x) {
            const win::COLORREF c = window.pixels[static_cast<size_t>(y) * window.width + x];
            row[x * 3] = win::GetBValue(c);
            row[x * 3 + 1] = win::GetGValue(c);
            row[x * 3 + 2] = win::GetRValue(c);
        }
    }
}

// Right and bottom are one less than the width and height. An 800×600 window is captured as
// {0,0,799,599}, relative to its own top-left corner.
void TakeSnapshot(win::HWND window) {
    ReleaseSnapshot();
    win::RECT outer{};
    win::GetWindowRect(window, &outer);
    CaptureWindowRect(window, {0, 0, outer.right - outer.left - 1, outer.bottom - outer.top - 1},
                      g_windowSnapshot, false);
}

// Nulling the global after deleting it lets the function be called again, and it then does
// nothing.
void ReleaseSnapshot() {
    if (g_windowSnapshot) win::DeleteObject(g_windowSnapshot);
    g_windowSnapshot = nullptr;
}

// Offsets are relative to the anchor. Flags not listed, such as 20, make .at throw.
Box ButtonRect(int flag, win::POINT a) {
    static const std::map<int, Box> rects = {
        {0, {1, -13, 76, 14}},       {1, {90, 117, 310, 209}},     {2, {205, -15, 343, 48}},
        {3, {167, -2, 644, 260}},    {4, {168, 214, 596, 508}},    {5, {-196, -287, 272, -38}},
        {6, {-113, 497, 1, 543}},    {7, {-369, -14, -255, 30}},   {8, {-54, 270, 58, 315}},
        {9, {-574, 161, -460, 206}}, {10, {-359, 423, -250, 449}}, {11, {84, 274, 247, 321}},
        {12, {-275, 95, -195, 130}}, {13, {-296, 94, -176, 127}},  {14, {72, 372, 254, 427}},
        {15, {-52, 336, 130, 393}},  {16, {441, 304, 551, 330}},   {17, {13, -23, 194, 30}},
        {18, {-24, -21, 96, 24}},    {19, {-53, -60, 227, 66}},    {21, {-114, 400, 5, 482}},
    };
    return rects.at(flag).Offset(a.x, a.y);
}

// The play-again test comes first and is stricter than PlayAgainProbe. It needs both small boxes
// to pass together with the grey count, and it skips the dark-band check. After it, the tests run
// in a fixed order and the first match decides the state, so a window that matches several
// templates gets the earliest state listed. Template 157 gives state 11 only when 224 lies below
// it, 225 lies up and to the left, and 179 is absent near it. A window where nothing matches
// returns the default: state 0 with anchor (0,0).
Location Locate(win::HWND window, const Box& area) {
    if (const auto found = FindAny(window, {998, 997, 996}, area, 35)) {
        const win::POINT m = found->second;
        const bool lower =
            Count(window, 0x000096FF, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, 35) >= 10;
        const bool upper =
            Count(window, 0x000096FF, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, 35) >= 10;
        const bool grey =
            Count(window, 0x00212121, {m.x + 30, m.y - 12, m.x + 152, m.y + 15}, 50) > 20;
        if (lower && upper && grey) return {12, m};
    }
    struct Test {
        std::vector<int> ids;
        int tolerance;
        int state;
    };
    const Test before[] = {{{231}, 25, 12},          {{994}, 25, 1}, {{215}, 25, 2}, {{198}, 25, 3},
                           {{192}, 25, 4},           {{189}, 25, 5}, {{186}, 25, 6}, {{183}, 25, 7},
                           {{180, 250, 252}, 25, 8}, {{179}, 15, 9}, {{176}, 25, 10}};
    for (const Test& t : before) {
        if (const auto m = FindAny(window, t.ids, area, t.tolerance)) return {t.state, m->second};
    }
    if (const auto m = Find(window, 157, area, 25)) {
        const win::POINT p = *m;
        if (Find(window, 224, {p.x - 3, p.y + 479, p.x + 13, p.y + 495}, 25) &&
            Find(window, 225, {p.x - 126, p.y - 49, p.x - 98, p.y - 22}, 25) &&
            !Find(window, 179, {p.x - 67, p.y + 216, p.x - 47, p.y + 238}, 25)) {
            return {11, p};
        }
    }
    if (const auto m = Find(window, 171, area, 25)) return {13, *m};
    if (const auto m = FindAny(window, {173, 174, 197}, area, 25)) return {14, m->second};
    return {};
}

// Every flag that ProbedFlags returns is either in the Probes table or is 19, so each one can be
// passed here.
ProbeResult Probe(win::HWND window, int flag, win::POINT anchor) {
    if (flag == 19) return PlayAgainProbe(window, anchor);
    return PlainProbe(window, flag, anchor);
}

// Flags are listed in the order the reader probes them. State 0 and any unlisted state give an
// empty list.
std::vector<int> ProbedFlags(int state) {
    switch (state) {
        case 1:
            return {1};
        case 2:
            return {10};
        case 3:
            return {11};
        case 4:
            return {13, 12};
        case 5:
            return {14};
        case 6:
            return {15};
        case 7:
            return {16};
        case 8:
            return {5, 7};
        case 9:
            return {3, 8};
        case 10:
            return {9};
        case 11:
            return {6, 4, 21};
        case 12:
            return {19};
        case 13:
            return {0};
        case 14:
            return {18};
        default:
            return {};
    }
}

// Matches are in bitmap coordinates. They are converted back to window coordinates and moved 3
// rows down. With anchor (500,100) the area starts at (348,152), so a match at (10,20) gives
// (358,175). Each match is outlined before the next search, and the loop ends when no template
// matches.
std::vector<win::POINT> CollectMarkers(win::HWND window, win::POINT a) {
    const Box area{a.x - 152, a.y + 52, a.x - 57, a.y + 288};
    OwnedBitmap work;
    CaptureRect(window, ToRect(area), work.Slot(), false);
    std::vector<win::POINT> points;
    while (const auto m = FindInBitmap(work.Get(), {177, 178}, 35)) {
        CrossOut(work.Get(), *m, 1);
        points.push_back({area.left + m->x, area.top + m->y + 3});
    }
    return points;
}

// The excluded box is moved into bitmap coordinates. Matches inside it are still outlined, so the
// loop moves on, but they are skipped. Other matches count only if at least 3 pixels near
// 0x00F6F7F6 lie in a thin band 35–40 rows above them. Template 254 is searched afterwards in the
// already-marked bitmap, with no filter.
std::vector<win::POINT> CollectMarkersB(win::HWND window, win::POINT a) {
    const Box area{a.x - 382, a.y - 522, a.x + 393, a.y + 13};
    const Box excluded =
        Box{a.x - 370, a.y - 14, a.x - 256, a.y + 31}.Offset(-area.left, -area.top);
    OwnedBitmap work;
    CaptureRect(window, ToRect(area), work.Slot(), false);
    std::vector<win::POINT> points;
    while (const auto m = FindInBitmap(work.Get(), {223, 243, 253}, 105)) {
        CrossOut(work.Get(), *m, 1);
        if (excluded.Contains(m->x, m->y)) continue;
        const Rect band{m->x - 60, m->y - 40, m->x + 10, m->y - 35};
        if (CountColorInBitmapRect(work.Get(), 0x00F6F7F6, band, 15) < 3) continue;
        points.push_back({area.left + m->x - 10, area.top + m->y - 5});
    }
    while (const auto m = FindInBitmap(work.Get(), {254}, 5)) {
        CrossOut(work.Get(), *m, 1);
        points.push_back({area.left + m->x - 20, area.top + m->y});
    }
    return points;
}

// Both pictures are 324 wide. The left one is tried at horizontal shifts from −1 to 3, and the
// shift whose difference bitmap gives the highest CountColorPixels(d, 0, 0) is kept. Ties keep the
// earlier shift, and an all-zero count keeps shift 0. The blob templates are tried from the
// largest half down, and the first size that yields any point ends the search. A point within 20
// of one already kept is outlined but dropped. More than 60 points empties the result.
std::vector<win::POINT> FindDifferences(win::HWND window, win::POINT a) {
    const Box right{a.x + 408, a.y - 277, a.x + 732, a.y + 320};
    const Box base{a.x + 75, a.y - 277, a.x + 399, a.y + 320};
    Box best = base;
    int bestCount = 0;
    for (int shift = -1; shift <= 3; ++shift) {
        OwnedBitmap l, q, d;
        CaptureRect(window, ToRect(base.Offset(shift, 0)), l.Slot(), false);
        CaptureRect(window, ToRect(right), q.Slot(), false);
        DifferenceImage(l.Get(), q.Get(), d.Slot(), 20, 0, 0);
        const int count = CountColorPixels(d.Get(), 0, 0);
        if (count > bestCount) {
            bestCount = count;
            best = base.Offset(shift, 0);
        }
    }
    OwnedBitmap l, q, d, w;
    CaptureRect(window, ToRect(best), l.Slot(), false);
    CaptureRect(window, ToRect(right), q.Slot(), false);
    DifferenceImage(l.Get(), q.Get(), d.Slot(), 25, 0, 0);
    ThresholdToColor(d.Get(), 0, 0x00FFFFFF, w.Slot(), 0);
    std::vector<win::POINT> points;
    const std::pair<int, int> blobs[] = {{235, 3}, {236, 2}, {237, 2}, {238, 1}, {239, 1}};
    for (const auto& [id, half] : blobs) {
        if (!points.empty()) break;
        while (const auto m = FindInBitmap(w.Get(), {id}, 0)) {
            CrossOut(w.Get(), *m, half);
            const win::POINT p{best.left + m->x, best.top + m->y};
            bool near = false;
            for (const win::POINT& o : points) {
                near = near || FloatLessEps(PointDistance(o.x, o.y, p.x, p.y), 20.0f);
            }
            if (!near) points.push_back(p);
            if (points.size() > 60) break;
        }
    }
    if (points.size() > 60) points.clear();
    return points;
}

// Without header 226, the column is searched from t−10 to b. With the header, the search starts 2
// rows below it and keeps a span of b−t, which is 314 rows. For a header at y=300 the search runs
// from 302 to 616. If the found pixel is at crop row 5, row 307 is recorded and the next search
// starts at 320. Lines are therefore taken to be at least 13 rows apart.
std::vector<int> TextLineRows(win::HWND window, win::POINT a) {
    const int l = a.x - 113;
    const int t = a.y + 163;
    const int r = a.x + 3;
    const int b = a.y + 477;
    int y0 = t - 10;
    int y1 = b;
    if (const auto header = Find(window, 226, {l, t - 10, r, b}, 0)) {
        y0 = header->y + 2;
        y1 = y0 + (b - t);
    }
    std::vector<int> rows;
    while (y0 <= y1) {
        OwnedBitmap crop;
        CaptureRect(window, {l, y0, r, y1}, crop.Slot(), false);
        Point p;
        if (!FindColorInBitmap(crop.Get(), 0x00FEFEFE, p, 1, 0)) break;
        rows.push_back(y0 + p.y);
        y0 += p.y + 13;
    }
    return rows;
}

// The strip is the rightmost 55 columns, from row 70 to row 375, searched with the scope's
// tolerance of 25 and the fuzzy argument of 15.
std::optional<win::POINT> FindEdgeMark(win::HWND window, int windowWidth) {
    const MatchToleranceScope scope(25);
    Point p;
    if (!FindResourceInWindowFuzzy(window, 988, p, {windowWidth - 55, 70, windowWidth, 375}, false,
                                   false, 15)) {
        return std::nullopt;
    }
    return win::POINT{p.x, p.y};
}

}  // namespace reader_model
