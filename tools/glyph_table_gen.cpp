// Draws the digit figures of the reader's fonts, picks among their variants until the table has
// its fixed layout, and writes the table's source file.
//
// Usage: glyph_table_gen <output .cpp>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"

namespace {

constexpr int kThreshold = 75;

// ---------------------------------------------------------------------------------------------
// Drawing

class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width), height_(height), ink_(static_cast<std::size_t>(width * height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[Index(x, y)];
    }
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) ink_[Index(x, y)] = 1;
    }

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    int width_;
    int height_;
    std::vector<std::uint8_t> ink_;
};

// Strokes of a square nib: a dot at (x, y) inks the nib's pixels right of and below it, moved
// by the offset (which traces the middle of a wider stroke with a thin nib).
class Pen {
  public:
    Pen(Canvas& canvas, int nib, int offset) : canvas_(canvas), nib_(nib), offset_(offset) {}

    void Dot(int x, int y) {
        for (int dy = 0; dy < nib_; ++dy) {
            for (int dx = 0; dx < nib_; ++dx)
                canvas_.Set(x + dx + offset_, y + dy + offset_);
        }
    }

    void Line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            Dot(x0, y0);
            if (x0 == x1 && y0 == y1) return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    // A loop whose corners are cut by up to `cut` dots; its sides keep some straight length.
    void Loop(int x0, int y0, int x1, int y1, int cut) {
        cut = std::max(0, std::min({cut, (x1 - x0 - 1) / 2, (y1 - y0 - 1) / 2}));
        Line(x0 + cut, y0, x1 - cut, y0);
        Line(x1 - cut, y0, x1, y0 + cut);
        Line(x1, y0 + cut, x1, y1 - cut);
        Line(x1, y1 - cut, x1 - cut, y1);
        Line(x1 - cut, y1, x0 + cut, y1);
        Line(x0 + cut, y1, x0, y1 - cut);
        Line(x0, y1 - cut, x0, y0 + cut);
        Line(x0, y0 + cut, x0 + cut, y0);
    }

  private:
    Canvas& canvas_;
    int nib_;
    int offset_;
};

// The knobs of one drawing. Their meaning differs a little from digit to digit.
struct Style {
    int nib = 1;     // stroke thickness
    int cut = 1;     // rounding of corners
    int mid = 0;     // shift of the waist from the middle
    int shape = 0;   // the digit's main alternative
    int detail = 0;  // a smaller alternative
    int hook = 0;    // how far the stroke ends curl on
};

void DrawSix(const Style& s, int r, int b, int m, Pen& pen) {
    const int c = s.cut;
    pen.Loop(0, m, r, b, c);
    if (s.shape == 0) {
        pen.Line(r - s.detail, 0, 0, m + c);
        pen.Line(r - s.detail, 0, r - s.detail, s.hook);
    } else {
        pen.Line(r, c + s.hook, r, c);
        pen.Line(r, c, r - c, 0);
        pen.Line(r - c, 0, c + s.detail, 0);
        pen.Line(c + s.detail, 0, 0, c + s.detail);
        pen.Line(0, c + s.detail, 0, m + c);
    }
}

// The geometry follows the style's nib; the pen may be a thinner one tracing the strokes' middle.
// False for knob settings that spoil the digit's look.
bool DrawDigit(int digit, const Style& s, Canvas& canvas, int penNib, int penOffset) {
    Pen pen(canvas, penNib, penOffset);
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int r = w - s.nib;      // rightmost dot column
    const int b = h - s.nib;      // bottom dot row
    const int m = b / 2 + s.mid;  // waist dot row
    const int c = s.cut;
    const int hook = s.hook;
    // Narrower figures close up their counters; only the one may be that narrow.
    const bool round = digit != 1 && digit != 4 && digit != 7;
    if (digit != 1 && w < 2 * s.nib + (round ? 3 : 2)) return false;
    switch (digit) {
        case 0:
            pen.Loop(0, 0, r, b, c + s.shape);
            if (s.detail == 1) pen.Line(r - s.nib - 1, s.nib + 2, s.nib + 1, b - s.nib - 2);
            break;
        case 1: {
            const int stem = s.detail == 0 ? r : r - 1 - s.shape;
            const int flag = std::min(stem, 2 + s.shape);
            if (flag < 1) return false;
            pen.Line(stem, 0, stem, b);
            pen.Line(stem, 0, stem - flag, flag);
            if (s.mid > 0) pen.Line(stem - 1, 1, stem - flag, flag);
            if (s.detail == 1) pen.Line(0, b, r, b);
            break;
        }
        case 2: {
            if (hook > 2) return false;
            const int bend = std::max(c + 1, m - 1 - s.shape);
            pen.Line(0, c + hook, 0, c);
            pen.Line(0, c, c, 0);
            pen.Line(c, 0, r - c, 0);
            pen.Line(r - c, 0, r, c);
            pen.Line(r, c, r, bend);
            pen.Line(r, bend, 0, b - s.detail);
            pen.Line(0, b, r, b);
            break;
        }
        case 3: {
            // Longer curls would make it an eight with a gap.
            if (hook > 1) return false;
            const int inner = std::max(1, r / 2 - s.detail);
            if (s.shape == 0) {
                pen.Line(0, c + hook, 0, c);
                pen.Line(0, c, c, 0);
                pen.Line(c, 0, r - c, 0);
                pen.Line(r - c, 0, r, c);
                pen.Line(r, c, r, m - 1);
                pen.Line(r - 1, m, inner, m);
                pen.Line(r - c + 1, m, r, m + c);
            } else {
                pen.Line(0, hook, 0, 0);
                pen.Line(0, 0, r, 0);
                pen.Line(r, s.nib, inner, m);
                pen.Line(inner, m, r - c, m);
                pen.Line(r - c, m, r, m + c);
            }
            pen.Line(r, m + c, r, b - c);
            pen.Line(r, b - c, r - c, b);
            pen.Line(r - c, b, c, b);
            pen.Line(c, b, 0, b - c);
            pen.Line(0, b - c, 0, b - c - hook);
            break;
        }
        case 4: {
            const int bar = b - (h >= 12 ? 3 : 2) - s.detail;
            const int stem = r - 1 - (s.nib == 1 ? 0 : 1);
            if (stem < 2 + s.nib) return false;
            if (s.shape == 0) {
                pen.Line(stem, 0, 0, bar);
                pen.Line(stem, 0, stem, b);
            } else {
                pen.Line(0, 0, 0, bar);
                pen.Line(stem, s.shape == 1 ? 0 : bar / 2, stem, b);
            }
            pen.Line(0, bar, r, bar);
            if (hook > 0) pen.Line(stem - 1, b, stem + 1, b);
            break;
        }
        case 5: {
            if (hook > 0 && (s.detail > 0 || r < 3)) return false;
            pen.Line(r - s.detail, hook, r - s.detail, 0);
            pen.Line(r - s.detail, 0, 0, 0);
            pen.Line(0, 0, 0, m);
            pen.Line(0, m, r - c, m);
            pen.Line(r - c, m, r, m + c);
            pen.Line(r, m + c, r, b - c);
            pen.Line(r, b - c, r - c, b);
            pen.Line(r - c, b, s.shape == 0 ? c : 0, b);
            if (s.shape == 0) {
                pen.Line(c, b, 0, b - c);
                pen.Line(0, b - c, 0, b - c - hook);
            }
            break;
        }
        case 6:
            DrawSix(s, r, b, m, pen);
            break;
        case 9: {
            // A nine is a six turned half round.
            Canvas six(w, h);
            Pen sixPen(six, penNib, penOffset);
            DrawSix(s, r, b, b - m, sixPen);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (six.At(w - 1 - x, h - 1 - y)) canvas.Set(x, y);
                }
            }
            break;
        }
        case 7: {
            if (hook > 1) return false;
            const int foot = s.shape;
            pen.Line(0, hook, 0, 0);
            pen.Line(0, 0, r, 0);
            if (s.detail == 1) pen.Line(0, 1, r, 1);
            const int top = s.nib + s.detail;
            if (s.mid > 0) {
                pen.Line(r, top, foot, m);
                pen.Line(foot, m, foot, b);
            } else {
                pen.Line(r, top, foot, b);
            }
            break;
        }
        case 8:
            pen.Loop(s.shape, 0, r - s.shape, m, c);
            pen.Loop(0, m, r, b, c);
            break;
        default:
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Figures

struct Figure {
    int digit = 0;
    int width = 0;  // with the blank side columns
    int height = 0;
    std::vector<std::string> rows;
    GlyphSignature runs;
    int entries = 0;  // table entries, character code included
    bool hollow = false;
};

Figure MakeFigure(int digit, std::vector<std::string> rows) {
    Figure f;
    f.digit = digit;
    f.height = static_cast<int>(rows.size());
    f.width = f.height ? static_cast<int>(rows[0].size()) : 0;
    f.rows = std::move(rows);
    f.runs = EncodeGlyph(f.width, f.height, [&](int x, int y) {
        return f.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    });
    f.entries = static_cast<int>(f.runs.size());  // the final -1 becomes the code
    return f;
}

// Enclosed background areas: counters that a reader of the digit expects to see.
int CountHoles(const Canvas& canvas) {
    const int w = canvas.Width() + 2;
    const int h = canvas.Height() + 2;
    std::vector<int> region(static_cast<std::size_t>(w * h), -1);
    auto ink = [&](int x, int y) { return canvas.At(x - 1, y - 1); };
    int regions = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (ink(x, y) || region[static_cast<std::size_t>(y * w + x)] >= 0) continue;
            std::vector<std::pair<int, int>> todo{{x, y}};
            region[static_cast<std::size_t>(y * w + x)] = regions;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& step : steps) {
                    const int nx = px + step[0];
                    const int ny = py + step[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || ink(nx, ny)) continue;
                    int& r = region[static_cast<std::size_t>(ny * w + nx)];
                    if (r < 0) {
                        r = regions;
                        todo.push_back({nx, ny});
                    }
                }
            }
            ++regions;
        }
    }
    return regions - 1;  // the first region is the outside, reached from the corner
}

bool HasItsCounters(int digit, int holes) {
    switch (digit) {
        case 0:
            return holes == 1 || holes == 2;  // a slashed zero has two
        case 4:
            return holes <= 1;  // closed or open
        case 6:
        case 9:
            return holes == 1;
        case 8:
            return holes == 2;
        default:
            return holes == 0;
    }
}

// A figure as the reader cuts it: trimmed to its ink, one blank column at each side. Drawings
// that the reader would split or trim differently are refused.
// The stroke and counter checks look at the solid drawing, which differs from the figure only for
// hollow strokes.
std::optional<Figure> FigureFromCanvas(int digit, const Canvas& canvas, const Canvas& solid) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    for (int x = 0; x < w; ++x) {
        bool any = false;
        for (int y = 0; y < h; ++y)
            any = any || canvas.At(x, y);
        if (!any) return std::nullopt;
    }
    for (int y : {0, h - 1}) {
        bool any = false;
        for (int x = 0; x < w; ++x)
            any = any || canvas.At(x, y);
        if (!any) return std::nullopt;
    }
    // One stroke: every ink pixel reachable from the first through its eight neighbours.
    std::vector<std::pair<int, int>> todo;
    std::vector<bool> seen(static_cast<std::size_t>(w * h));
    int total = 0;
    int reached = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!solid.At(x, y)) continue;
            ++total;
            if (reached == 0) {
                todo.push_back({x, y});
                seen[static_cast<std::size_t>(y * w + x)] = true;
                reached = 1;
            }
        }
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (!solid.At(nx, ny) || seen[static_cast<std::size_t>(ny * w + nx)]) continue;
                seen[static_cast<std::size_t>(ny * w + nx)] = true;
                ++reached;
                todo.push_back({nx, ny});
            }
        }
    }
    if (reached != total || !HasItsCounters(digit, CountHoles(solid))) return std::nullopt;
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row = ".";
        for (int x = 0; x < w; ++x)
            row += canvas.At(x, y) ? '#' : '.';
        rows.push_back(row + ".");
    }
    return MakeFigure(digit, std::move(rows));
}

// The two figures the table has always begun with.
Figure FixedSeven() {
    return MakeFigure(7, {".#######.", ".#######.", ".......#.", "......#..", ".....##..",
                          ".....#...", ".....#...", "....#....", "....#....", "....#....",
                          "...#.....", "...#.....", "...#....."});
}

Figure FixedOne() {
    std::vector<std::string> rows = {"....#.", "..###.", ".####.", ".#..#."};
    rows.insert(rows.end(), 8, "....#.");
    return MakeFigure(1, rows);
}

int Score(const Figure& glyph, const Figure& pattern) {
    return ScoreOverlap(CompareRunLists(glyph.runs, pattern.runs));
}

bool Clash(const Figure& a, const Figure& b) {
    if (a.digit == b.digit) return a.rows == b.rows;
    return Score(a, b) >= kThreshold || Score(b, a) >= kThreshold;
}

// ---------------------------------------------------------------------------------------------
// Fonts

struct Slot {
    int digit;
    int height;  // the size this figure belongs to, or 0 for an alternate of any height
};

struct Size {
    int height;
    int usualWidth;  // inner width most digits of the size keep close to
};

struct FontSpec {
    int id;
    std::vector<int> heights;  // every template has one of these, and each is used
    std::vector<Size> sizes;   // heights at which every digit has a figure
    int nib;
    int maxHollow;  // alternates that may have outlined strokes
    int minWidth;   // template widths, blank side columns included
    int maxWidth;
    std::array<int, 10> counts;  // templates per digit
    int entries;                 // entries of the set, header and end mark included
    std::vector<Figure> fixed;   // the set's first figures, each standing in for its size
};

// Solid figures, or hollow ones: strokes of a nib of 3 whose middle line is left out.
std::vector<Figure> DrawVariants(const FontSpec& font, int digit, int height, int innerWidth,
                                 bool hollow) {
    std::vector<Figure> figures;
    std::set<std::vector<std::string>> drawn;
    for (int cut = 1; cut <= 2; ++cut) {
        for (int mid = -1; mid <= 1; ++mid) {
            for (int shape = 0; shape <= 2; ++shape) {
                for (int detail = 0; detail <= 2; ++detail) {
                    for (int hook = 0; hook <= 3; ++hook) {
                        const Style style{hollow ? 3 : font.nib, cut, mid, shape, detail, hook};
                        Canvas solid(innerWidth, height);
                        if (!DrawDigit(digit, style, solid, style.nib, 0)) continue;
                        Canvas canvas = solid;
                        if (hollow) {
                            Canvas middle(innerWidth, height);
                            DrawDigit(digit, style, middle, 1, 1);
                            canvas = Canvas(innerWidth, height);
                            for (int y = 0; y < height; ++y) {
                                for (int x = 0; x < innerWidth; ++x) {
                                    if (solid.At(x, y) && !middle.At(x, y)) canvas.Set(x, y);
                                }
                            }
                        }
                        std::optional<Figure> f = FigureFromCanvas(digit, canvas, solid);
                        if (f) f->hollow = hollow;
                        if (f && drawn.insert(f->rows).second) figures.push_back(std::move(*f));
                    }
                }
            }
        }
    }
    return figures;
}

std::vector<Figure> Candidates(const FontSpec& font, const Slot& slot) {
    std::vector<Figure> all;
    for (const int height : font.heights) {
        if (slot.height != 0 && slot.height != height) continue;
        const auto size = std::find_if(font.sizes.begin(), font.sizes.end(),
                                       [&](const Size& s) { return s.height == height; });
        for (int inner = font.minWidth - 2; inner <= font.maxWidth - 2; ++inner) {
            // A size keeps its digits close to one width; the one may be narrower.
            if (slot.height != 0 && slot.digit != 1 && std::abs(inner - size->usualWidth) > 1) {
                continue;
            }
            for (const bool hollow : {false, true}) {
                // Only the end-of-game screen outlines its figures, and only as alternates.
                if (hollow && (font.maxHollow == 0 || slot.height != 0 || height < 13)) continue;
                for (Figure& f : DrawVariants(font, slot.digit, height, inner, hollow)) {
                    all.push_back(std::move(f));
                }
            }
        }
    }
    return all;
}

std::vector<Slot> Slots(const FontSpec& font) {
    std::vector<Slot> slots;
    for (const Size& size : font.sizes) {
        for (int digit = 0; digit <= 9; ++digit) {
            const bool isFixed = std::any_of(
                font.fixed.begin(), font.fixed.end(),
                [&](const Figure& f) { return f.digit == digit && f.height == size.height; });
            if (!isFixed) slots.push_back({digit, size.height});
        }
    }
    const int sizes = static_cast<int>(font.sizes.size());
    for (int digit = 0; digit <= 9; ++digit) {
        for (int extra = sizes; extra < font.counts[static_cast<std::size_t>(digit)]; ++extra) {
            slots.push_back({digit, 0});
        }
    }
    return slots;
}

int SetEntries(const std::vector<Figure>& figures) {
    int entries = 4;  // id, threshold, 0, end mark
    for (const Figure& f : figures)
        entries += f.entries;
    return entries;
}

// How far the set is from its layout: its entry gap, and a heavy weight for each end of the width
// range it does not reach and each height it does not use.
int Distance(const FontSpec& font, const std::vector<Figure>& figures) {
    int lo = 1000;
    int hi = 0;
    std::set<int> heights;
    for (const Figure& f : figures) {
        lo = std::min(lo, f.width);
        hi = std::max(hi, f.width);
        heights.insert(f.height);
    }
    int misses = (lo != font.minWidth) + (hi != font.maxWidth);
    for (const int height : font.heights)
        misses += heights.count(height) == 0;
    return std::abs(font.entries - SetEntries(figures)) + 50 * misses;
}

// Whether the figure may join the chosen ones in place of the one at `skip`.
bool Fits(const FontSpec& font, const Figure& f, const std::vector<Figure>& chosen,
          std::size_t skip) {
    int hollow = f.hollow;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i == skip) continue;
        if (Clash(f, chosen[i])) return false;
        hollow += chosen[i].hollow;
    }
    return hollow <= font.maxHollow;
}

// Table order is the fixed figures, then size by size each size's digits, then the alternates.
//
// Picks one candidate per slot so that no two digits clash, then trades candidates until the set
// has exactly its entries and spans its widths. Deterministic: the same seed gives the same table.
std::vector<Figure> ChooseFigures(const FontSpec& font) {
    const std::vector<Slot> slots = Slots(font);
    std::vector<std::vector<Figure>> candidates;
    for (const Slot& slot : slots) {
        std::vector<Figure> list;
        for (Figure& f : Candidates(font, slot)) {
            if (Fits(font, f, font.fixed, font.fixed.size())) list.push_back(std::move(f));
        }
        if (list.empty()) {
            std::cerr << "no drawing of digit " << slot.digit << " fits font set " << font.id
                      << "\n";
            std::exit(1);
        }
        candidates.push_back(std::move(list));
    }
    std::mt19937 random(font.id);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::vector<Figure> chosen = font.fixed;
        const std::size_t first = chosen.size();
        bool complete = true;
        for (std::size_t s = 0; s < slots.size() && complete; ++s) {
            const auto& list = candidates[s];
            std::vector<std::size_t> order(list.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            complete = false;
            for (const std::size_t i : order) {
                if (Fits(font, list[i], chosen, chosen.size())) {
                    chosen.push_back(list[i]);
                    complete = true;
                    break;
                }
            }
        }
        if (!complete) continue;
        int distance = Distance(font, chosen);
        for (int step = 0; step < 20000 && distance > 0; ++step) {
            const std::size_t s = random() % slots.size();
            const auto& list = candidates[s];
            const Figure& pick = list[random() % list.size()];
            if (!Fits(font, pick, chosen, first + s)) continue;
            Figure previous = std::move(chosen[first + s]);
            chosen[first + s] = pick;
            const int next = Distance(font, chosen);
            if (next < distance || (next == distance && random() % 2 == 0)) {
                distance = next;
            } else {
                chosen[first + s] = std::move(previous);
            }
        }
        if (distance == 0) return chosen;
    }
    std::cerr << "no choice of figures fits font set " << font.id << "\n";
    std::exit(1);
}

// ---------------------------------------------------------------------------------------------
// Output

int CodeOf(int digit) {
    return digit == 0 ? -9999 : -digit;
}

void WriteSet(std::ostream& out, int id, const std::vector<Figure>& figures) {
    out << "    // Font set " << id << ".\n";
    out << "    " << id << ", " << kThreshold << ", 0,\n";
    for (const Figure& f : figures) {
        out << "    // '" << f.digit << "', " << f.width << " x " << f.height << "\n";
        for (const std::string& row : f.rows)
            out << "    // " << row << "\n";
        std::string line = "   ";
        for (std::size_t i = 0; i + 1 < f.runs.size(); ++i) {
            std::string item(" ");
            item += std::to_string(f.runs[i]);
            item += ',';
            if (line.size() + item.size() > 100) {
                out << line << "\n";
                line = "   ";
            }
            line += item;
        }
        out << line << " " << CodeOf(f.digit) << ",\n";
    }
    out << "    " << kFontSetEndMark << ",\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: glyph_table_gen <output .cpp>\n";
        return 2;
    }
    // Set 2001: dark-on-white and white-on-black figures; set 2004: the near-white end-of-game
    // figures. The entry counts put set 2004 at entry 2473 and set 2003 at entry 5401.
    const FontSpec dark{2001,
                        {13, 12, 10, 9},
                        {{13, 7}, {12, 6}, {10, 6}, {9, 5}},
                        1,
                        0,
                        6,
                        10,
                        {4, 7, 4, 4, 5, 5, 5, 4, 4, 5},
                        2473,
                        {FixedSeven(), FixedOne()}};
    const FontSpec bright{2004, {13, 10}, {{13, 8}}, 2, 6, 6, 11, {5, 2, 5, 4, 5, 7, 4, 5, 5, 4},
                          2928, {}};
    // Every figure is chosen before anything is written, and the file replaces the old one only
    // once complete: a failed run leaves the committed table as it was.
    std::ostringstream table;
    table << "// Generated by tools/glyph_table_gen from its own digit drawings; regenerate rather "
             "than edit.\n"
          << "#include \"toolkit/glyph_font_table.h\"\n\n"
          << "// clang-format off\n"
          << "const std::int32_t g_glyphFontTable[kGlyphFontTableSize] = {\n";
    for (const FontSpec* font : {&dark, &bright}) {
        WriteSet(table, font->id, ChooseFigures(*font));
    }
    table << "    // Font set 2003 has no templates.\n"
          << "    2003, " << kThreshold << ", 0, " << kFontSetEndMark << ",\n"
          << "};\n"
          << "// clang-format on\n";
    const std::string partial = std::string(argv[1]) + ".tmp";
    std::ofstream out(partial, std::ios::binary);
    out << table.str();
    out.close();
    if (!out || std::rename(partial.c_str(), argv[1]) != 0) {
        std::remove(partial.c_str());
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
