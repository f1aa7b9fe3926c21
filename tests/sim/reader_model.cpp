#include "reader_model.h"

#include <map>

namespace reader_model {
namespace {

using pixel_matcher::CountColour;
using pixel_matcher::FindFirst;
using sim::Box;
using sim::Image;
using sim::TemplateImage;

Area ToArea(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

std::optional<win::POINT> Find(const Image& image, int id, const Box& box, int tolerance) {
    return FindFirst(image, TemplateImage(id), ToArea(box), tolerance);
}

std::optional<win::POINT> FindAny(const Image& image, std::initializer_list<int> ids, Area area,
                                  int tolerance) {
    for (int id : ids) {
        if (auto p = FindFirst(image, TemplateImage(id), area, tolerance)) return p;
    }
    return std::nullopt;
}

struct ProbeSpec {
    std::vector<int> templates;
    int tolerance;
    std::optional<Box> move;  // offsets from the match centre
};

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

ProbeResult PlainProbe(const Image& image, int flag, win::POINT a) {
    const ProbeSpec& spec = Probes().at(flag);
    ProbeResult result{false, ButtonRect(flag, a), 0};
    for (int id : spec.templates) {
        const auto m = Find(image, id, result.rect, spec.tolerance);
        if (!m) continue;
        result.shown = true;
        result.templateId = id;
        if (spec.move) result.rect = spec.move->Offset(m->x, m->y);
        return result;
    }
    return result;
}

ProbeResult PlayAgainProbe(const Image& image, win::POINT a) {
    const Box rect19{a.x - 82, a.y - 66, a.x + 216, a.y + 86};
    const auto fallback = [&] { return PlainProbe(image, 2, a); };
    const auto m = FindAny(image, {998, 997, 996}, ToArea(rect19), 35);
    if (!m) return fallback();
    const Area band{m->x + 35, m->y - 8, m->x + 140, m->y + 10};
    if (CountColour(image, 0x00212121, band, 5) < 50 && CountColour(image, 0, band, 5) < 50) {
        return fallback();
    }
    if (CountColour(image, 0x000096FF, {m->x + 20, m->y + 12, m->x + 30, m->y + 28}, 35) < 10 &&
        CountColour(image, 0x000096FF, {m->x + 20, m->y - 23, m->x + 30, m->y - 7}, 35) < 10) {
        return fallback();
    }
    const Box grey{m->x + 30, m->y - 12, m->x + 152, m->y + 15};
    if (CountColour(image, 0x00212121, ToArea(grey), 50) > 20) return {true, grey, 0};
    return fallback();
}

Image Crop(const Image& image, const Box& box) {
    Image out = sim::MakeImage(box.Width(), box.Height(), 0);
    sim::CopyRegion(out, 0, 0, image, box);
    return out;
}

void CrossOut(Image& work, win::POINT c, int half) {
    sim::FrameBox(work, {c.x - half, c.y - half, c.x + half, c.y + half}, 0x0000FF00);
}

}  // namespace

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

Location Locate(const Image& image, Area area) {
    if (const auto m = FindAny(image, {998, 997, 996}, area, 35)) {
        const bool lower =
            CountColour(image, 0x000096FF, {m->x + 20, m->y + 12, m->x + 30, m->y + 28}, 35) >= 10;
        const bool upper =
            CountColour(image, 0x000096FF, {m->x + 20, m->y - 23, m->x + 30, m->y - 7}, 35) >= 10;
        const bool grey =
            CountColour(image, 0x00212121, {m->x + 30, m->y - 12, m->x + 152, m->y + 15}, 50) > 20;
        if (lower && upper && grey) return {12, *m};
    }
    struct Test {
        std::initializer_list<int> ids;
        int tolerance;
        int state;
    };
    const Test before[] = {{{231}, 25, 12},          {{994}, 25, 1}, {{215}, 25, 2}, {{198}, 25, 3},
                           {{192}, 25, 4},           {{189}, 25, 5}, {{186}, 25, 6}, {{183}, 25, 7},
                           {{180, 250, 252}, 25, 8}, {{179}, 15, 9}, {{176}, 25, 10}};
    for (const Test& t : before) {
        if (const auto m = FindAny(image, t.ids, area, t.tolerance)) return {t.state, *m};
    }
    if (const auto m = FindAny(image, {157}, area, 25)) {
        const win::POINT p = *m;
        if (Find(image, 224, {p.x - 3, p.y + 479, p.x + 13, p.y + 495}, 25) &&
            Find(image, 225, {p.x - 126, p.y - 49, p.x - 98, p.y - 22}, 25) &&
            !Find(image, 179, {p.x - 67, p.y + 216, p.x - 47, p.y + 238}, 25)) {
            return {11, p};
        }
    }
    if (const auto m = FindAny(image, {171}, area, 25)) return {13, *m};
    if (const auto m = FindAny(image, {173, 174, 197}, area, 25)) return {14, *m};
    return {};
}

ProbeResult Probe(const Image& image, int flag, win::POINT anchor) {
    if (flag == 19) return PlayAgainProbe(image, anchor);
    return PlainProbe(image, flag, anchor);
}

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

std::vector<win::POINT> CollectMarkers(const Image& image, win::POINT a) {
    const Box area{a.x - 152, a.y + 52, a.x - 57, a.y + 288};
    Image work = Crop(image, area);
    std::vector<win::POINT> points;
    const Area all{0, 0, work.width - 1, work.height - 1};
    while (const auto m = FindAny(work, {177, 178}, all, 35)) {
        CrossOut(work, *m, 1);
        points.push_back({area.left + m->x, area.top + m->y + 3});
    }
    return points;
}

std::vector<win::POINT> CollectMarkersB(const Image& image, win::POINT a) {
    const Box area{a.x - 382, a.y - 522, a.x + 393, a.y + 13};
    const Box excluded =
        Box{a.x - 370, a.y - 14, a.x - 256, a.y + 31}.Offset(-area.left, -area.top);
    Image work = Crop(image, area);
    std::vector<win::POINT> points;
    const Area all{0, 0, work.width - 1, work.height - 1};
    while (const auto m = FindAny(work, {223, 243, 253}, all, 105)) {
        CrossOut(work, *m, 1);
        if (excluded.Contains(m->x, m->y)) continue;
        if (CountColour(work, 0x00F6F7F6, {m->x - 60, m->y - 40, m->x + 10, m->y - 35}, 15) < 3) {
            continue;
        }
        points.push_back({area.left + m->x - 10, area.top + m->y - 5});
    }
    while (const auto m = FindAny(work, {254}, all, 5)) {
        CrossOut(work, *m, 1);
        points.push_back({area.left + m->x - 20, area.top + m->y});
    }
    return points;
}

std::vector<win::POINT> FindDifferences(const Image& image, win::POINT a) {
    const Box right{a.x + 408, a.y - 277, a.x + 732, a.y + 320};
    const Box base{a.x + 75, a.y - 277, a.x + 399, a.y + 320};
    const Image q = Crop(image, right);
    const auto agree = [](win::COLORREF x, win::COLORREF y, int tolerance) {
        return pixel_matcher::Near(x, y, tolerance);
    };
    Box best = base;
    int bestCount = 0;
    for (int shift = -1; shift <= 3; ++shift) {
        const Image l = Crop(image, base.Offset(shift, 0));
        int count = 0;
        for (size_t i = 0; i < l.pixels.size(); ++i)
            count += agree(l.pixels[i], q.pixels[i], 20);
        if (count > bestCount) {
            bestCount = count;
            best = base.Offset(shift, 0);
        }
    }
    const Image l = Crop(image, best);
    Image w = sim::MakeImage(l.width, l.height, 0);
    for (size_t i = 0; i < l.pixels.size(); ++i) {
        if (!agree(l.pixels[i], q.pixels[i], 25)) w.pixels[i] = 0x00FFFFFF;
    }
    std::vector<win::POINT> points;
    const std::pair<int, int> blobs[] = {{235, 3}, {236, 2}, {237, 2}, {238, 1}, {239, 1}};
    for (const auto& [id, half] : blobs) {
        if (!points.empty()) break;
        const Area all{0, 0, w.width - 1, w.height - 1};
        while (const auto m = FindFirst(w, TemplateImage(id), all, 0)) {
            CrossOut(w, *m, half);
            const win::POINT p{best.left + m->x, best.top + m->y};
            bool near = false;
            for (const win::POINT& o : points) {
                const int dx = o.x - p.x;
                const int dy = o.y - p.y;
                near = near || dx * dx + dy * dy <= 399;
            }
            if (!near) points.push_back(p);
            if (points.size() > 60) break;
        }
    }
    if (points.size() > 60) points.clear();
    return points;
}

std::vector<int> TextLineRows(const Image& image, win::POINT a) {
    const int l = a.x - 113;
    const int t = a.y + 163;
    const int r = a.x + 3;
    const int b = a.y + 477;
    int y0 = t - 10;
    int y1 = b;
    if (const auto header = Find(image, 226, {l, t - 10, r, b}, 0)) {
        y0 = header->y + 2;
        y1 = y0 + (b - t);
    }
    std::vector<int> rows;
    while (y0 <= y1) {
        int found = -1;
        for (int y = y0; y <= y1 && found < 0; ++y) {
            for (int x = l; x <= r; ++x) {
                if (sim::PixelAt(image, x, y) == 0x00FEFEFE) {
                    found = y;
                    break;
                }
            }
        }
        if (found < 0) break;
        rows.push_back(found);
        y0 = found + 13;
    }
    return rows;
}

bool EdgeMarkFound(const Image& image, int windowWidth, win::POINT* centre) {
    const auto m =
        FindFirst(image, TemplateImage(988), {windowWidth - 55, 70, windowWidth, 375}, 25, 15);
    if (m && centre) *centre = *m;
    return m.has_value();
}

}  // namespace reader_model
