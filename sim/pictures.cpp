/*
 * Builds the two picture-screen images from a seed: a hidden-object picture with its listed
 * objects and glass spots, and a spot-the-difference pair. One Random, seeded once per picture,
 * feeds every draw in a fixed sequence of steps: background, clutter, placed items, then grain.
 * Placement keeps a running list of taken boxes, starting from the inflated keepClear boxes and
 * growing with each item, so nothing placed overlaps. A shape and colour pair is packed into one
 * int as shape * 16 + colour.
 */
#include "sim/pictures.h"

#include <algorithm>
#include <array>

#include "sim/palette.h"
#include "sim/random.h"

namespace sim {
namespace {

using win::COLORREF;
using win::RGB;

// Picture colours before the grain; the grain of +-16 keeps every channel within 36..219.
constexpr int kLow = 52;
constexpr int kHigh = 203;
constexpr int kGrain = 16;
// Side of each listed object's square box, in pixels.
constexpr int kObjectSize = 20;
// How far each keepClear box is inflated before anything is placed, keeping items away from it.
constexpr int kRingMargin = 16;

enum class Shape { Ball, Ring, Box, Gem, Tent, Cross, Moon, Flag };

struct ShapeName {
    Shape shape;
    const char* name;
};

// The array index is the shape part of a kind (kind / 16), and the name is the second word of an
// object's list word.
constexpr std::array<ShapeName, 8> kShapes = {{
    {Shape::Ball, "BALL"},
    {Shape::Ring, "RING"},
    {Shape::Box, "BOX"},
    {Shape::Gem, "GEM"},
    {Shape::Tent, "TENT"},
    {Shape::Cross, "CROSS"},
    {Shape::Moon, "MOON"},
    {Shape::Flag, "FLAG"},
}};

struct ColourName {
    COLORREF colour;
    const char* name;
};

// The array index is the colour part of a kind (kind % 16). With six colours and 16 slots per
// shape, GOLD BOX packs to 2 * 16 + 2 = 34. Every channel here lies within kLow..kHigh.
constexpr std::array<ColourName, 6> kColours = {{
    {RGB(196, 58, 58), "RED"},
    {RGB(60, 84, 196), "BLUE"},
    {RGB(203, 172, 56), "GOLD"},
    {RGB(200, 110, 180), "PINK"},
    {RGB(56, 166, 160), "TEAL"},
    {RGB(140, 198, 70), "LIME"},
}};

// Each channel is drawn separately in kLow..kHigh, the band that AddGrain later widens by kGrain.
COLORREF RandomColour(Random& random) {
    return RGB(static_cast<win::BYTE>(random.Range(kLow, kHigh)),
               static_cast<win::BYTE>(random.Range(kLow, kHigh)),
               static_cast<win::BYTE>(random.Range(kLow, kHigh)));
}

// Shift 0 selects red, 8 green and 16 blue, matching the RGB packing.
int Channel(COLORREF c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Each channel moves numerator/denominator of the way from a to b, with integer truncation: from
// 60 toward 200 at 1/2 gives 130. The divisor is raised to 1 so a one-row picture cannot divide by
// zero. With 0 <= numerator <= denominator the result stays between the two channels and never
// spills into the next byte.
COLORREF Blend(COLORREF a, COLORREF b, int numerator, int denominator) {
    COLORREF out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int v = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * numerator /
                                              std::max(denominator, 1);
        out |= static_cast<COLORREF>(v) << shift;
    }
    return out;
}

void DrawShape(Image& image, Shape shape, const Box& box, COLORREF colour) {
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // Radius is half the shorter side, so round shapes fit inside boxes that are not square.
    const int r = std::min(box.Width(), box.Height()) / 2;
    switch (shape) {
        case Shape::Ball:
            FillDisc(image, cx, cy, r, colour);
            break;
        case Shape::Ring:
            FrameCircle(image, cx, cy, r, colour);
            break;
        case Shape::Box:
            FillBox(image, box.Inflate(-2), colour);
            break;
        case Shape::Gem:
            // A diamond: each row's half-width is r - |y|, so it is widest at the centre row and
            // one pixel wide at the tips.
            for (int y = -r; y <= r; ++y) {
                const int half = r - std::abs(y);
                FillBox(image, {cx - half, cy + y, cx + half, cy + y}, colour);
            }
            break;
        case Shape::Tent:
            // A triangle with its point at the top, widening by one pixel on each side every two
            // rows.
            for (int y = 0; y < box.Height(); ++y) {
                const int half = y / 2;
                FillBox(image, {cx - half, box.top + y, cx + half, box.top + y}, colour);
            }
            break;
        case Shape::Cross:
            // Two bars five pixels thick, spanning the box from cx-2 to cx+2 and from cy-2 to
            // cy+2.
            FillBox(image, {cx - 2, box.top, cx + 2, box.bottom}, colour);
            FillBox(image, {box.left, cy - 2, box.right, cy + 2}, colour);
            break;
        case Shape::Moon: {
            // The bite is the disc's own square as it was before the disc.
            const Box square{cx - r, cy - r, cx + r, cy + r};
            // The square must be copied before FillDisc runs, because restoring afterwards would
            // only bring back the disc colour.
            Image before = MakeImage(square.Width(), square.Height(), 0);
            CopyRegion(before, 0, 0, image, square);
            FillDisc(image, cx, cy, r, colour);
            for (int y = -r; y <= r; ++y) {
                for (int x = -r; x <= r; ++x) {
                    // Pixels within radius r-2 of a centre r/2 to the right are restored from the
                    // copy, which cuts a bite out of the disc and leaves a crescent opening
                    // rightward.
                    const int dx = x - r / 2;
                    if (dx * dx + y * y <= (r - 2) * (r - 2)) {
                        SetPixel(image, cx + x, cy + y, PixelAt(before, x + r, y + r));
                    }
                }
            }
            break;
        }
        case Shape::Flag:
            // A three-pixel pole at the left, then a banner over the upper half from left+5 to the
            // right edge.
            FillBox(image, {box.left + 2, box.top, box.left + 4, box.bottom}, colour);
            FillBox(image, {box.left + 5, box.top, box.right, cy}, colour);
            break;
    }
}

// A sky-to-ground wash with a few soft hills, so pictures differ everywhere.
Image Background(Random& random, int width, int height) {
    Image image = MakeImage(width, height, 0);
    const COLORREF top = RandomColour(random);
    const COLORREF bottom = RandomColour(random);
    for (int y = 0; y < height; ++y) {
        // Row y takes y/(height-1) of the way from top to bottom, so the first row is exactly top
        // and the last exactly bottom.
        FillBox(image, {0, y, width - 1, y}, Blend(top, bottom, y, height - 1));
    }
    // Three to six discs centred in the lower two thirds. They may reach past the picture's edges.
    const int hills = random.Range(3, 6);
    for (int i = 0; i < hills; ++i) {
        FillDisc(image, random.Range(0, width - 1), random.Range(height / 3, height),
                 random.Range(height / 8, height / 3), RandomColour(random));
    }
    return image;
}

void AddGrain(Image& image, Random& random) {
    for (COLORREF& pixel : image.pixels) {
        COLORREF out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            // Each channel shifts by up to kGrain either way. The clamp holds it in 36..219
            // whatever the draw.
            const int v = std::clamp(Channel(pixel, shift) + random.Range(-kGrain, kGrain),
                                     kLow - kGrain, kHigh + kGrain);
            out |= static_cast<COLORREF>(v) << shift;
        }
        pixel = out;
    }
}

bool IsFree(const Box& candidate, const std::vector<Box>& taken, int gap) {
    // A candidate is free only if it misses every taken box inflated by gap, which keeps items at
    // least that far apart.
    return std::none_of(taken.begin(), taken.end(),
                        [&](const Box& b) { return b.Inflate(gap).Intersects(candidate); });
}

// A free place for a box of the given size, or an empty box when the picture is full.
Box Place(Random& random, int width, int height, int w, int h, const std::vector<Box>& taken,
          int gap) {
    // Candidates stay 14 pixels inside every edge. When the picture is too small, Range returns
    // its low bound.
    constexpr int kMargin = 14;
    // Tries 2000 random spots before giving up.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const int x = random.Range(kMargin, width - kMargin - w);
        const int y = random.Range(kMargin, height - kMargin - h);
        const Box candidate{x, y, x + w - 1, y + h - 1};
        if (IsFree(candidate, taken, gap)) return candidate;
    }
    return {};
}

std::vector<Box> Inflated(const std::vector<Box>& boxes, int d) {
    std::vector<Box> out;
    for (const Box& b : boxes)
        out.push_back(b.Inflate(d));
    return out;
}

void Clutter(Image& image, Random& random, int count, const std::vector<int>& avoidKinds) {
    for (int i = 0; i < count; ++i) {
        int kind = 0;
        int colour = 0;
        do {
            // Redraws the pair until it is none of the listed kinds, so no decoy repeats a listed
            // object's shape and colour. Since kinds is capped at 10 of the 48 pairs, a free pair
            // always exists.
            kind = random.Range(0, static_cast<int>(kShapes.size()) - 1);
            colour = random.Range(0, static_cast<int>(kColours.size()) - 1);
        } while (std::find(avoidKinds.begin(), avoidKinds.end(), kind * 16 + colour) !=
                 avoidKinds.end());
        const int size = random.Range(12, 30);
        // Clutter may touch the edges and overlap anything, because no placement check is made.
        const int x = random.Range(0, image.width - size);
        const int y = random.Range(0, image.height - size);
        DrawShape(image, kShapes[static_cast<size_t>(kind)].shape,
                  {x, y, x + size - 1, y + size - 1}, kColours[static_cast<size_t>(colour)].colour);
    }
}

// Pushes one channel 90 and another 70 away from its value, staying inside the picture band.
COLORREF Changed(COLORREF c) {
    // Only red and blue move, by 90 and 70. Red 60 becomes 150, and red 180 becomes 90.
    const int r = Channel(c, 0);
    const int b = Channel(c, 16);
    return RGB(static_cast<win::BYTE>(r < 128 ? r + 90 : r - 90),
               static_cast<win::BYTE>(Channel(c, 8)),
               static_cast<win::BYTE>(b < 128 ? b + 70 : b - 70));
}

}  // namespace

HiddenObjectPicture MakeHiddenObjectPicture(std::uint32_t seed, int width, int height,
                                            int objectCount, int glassSpots,
                                            const std::vector<Box>& keepClear) {
    Random random(seed);
    HiddenObjectPicture picture;
    picture.image = Background(random, width, height);
    std::vector<int> kinds;
    // Collects up to ten distinct kinds. Duplicate draws are skipped, not counted.
    while (static_cast<int>(kinds.size()) < std::clamp(objectCount, 0, 10)) {
        const int kind = random.Range(0, static_cast<int>(kShapes.size()) - 1) * 16 +
                         random.Range(0, static_cast<int>(kColours.size()) - 1);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    // Clutter is drawn first, so the placed objects are painted over it.
    Clutter(picture.image, random, 40, kinds);
    std::vector<Box> taken = Inflated(keepClear, kRingMargin);
    for (int kind : kinds) {
        const Box box = Place(random, width, height, kObjectSize, kObjectSize, taken, 12);
        // With no room left, the remaining kinds are dropped, and objects ends up shorter than
        // objectCount.
        if (box.Empty()) break;
        const ShapeName& shape = kShapes[static_cast<size_t>(kind / 16)];
        const ColourName& colour = kColours[static_cast<size_t>(kind % 16)];
        DrawShape(picture.image, shape.shape, box, colour.colour);
        // The word is colour then shape, such as "GOLD BOX".
        picture.objects.push_back({std::string(colour.name) + " " + shape.name, box});
        taken.push_back(box);
    }
    for (int i = 0; i < glassSpots; ++i) {
        const Box box = Place(random, width, height, 11, 11, taken, 12);
        if (box.Empty()) break;
        // The centre of the 11-pixel box. The plus sign's two bars are three pixels thick and span
        // the whole box.
        const int cx = box.left + 5;
        const int cy = box.top + 5;
        FillBox(picture.image, {cx - 5, cy - 1, cx + 5, cy + 1}, RGB(214, 206, 120));
        FillBox(picture.image, {cx - 1, cy - 5, cx + 1, cy + 5}, RGB(214, 206, 120));
        // An empty word marks a glass spot. These come after every listed object.
        picture.objects.push_back({"", box});
        taken.push_back(box);
    }
    // Grain comes last, so placed objects do not keep their exact table colours.
    AddGrain(picture.image, random);
    return picture;
}

DifferencePair MakeDifferencePair(std::uint32_t seed, int width, int height, int count,
                                  const std::vector<Box>& keepClear) {
    Random random(seed);
    DifferencePair pair;
    pair.left = Background(random, width, height);
    // Grain is added before the copy, so both pictures share the same noise and differ only where
    // recoloured below.
    Clutter(pair.left, random, 36, {});
    AddGrain(pair.left, random);
    pair.right = pair.left;
    std::vector<Box> taken = Inflated(keepClear, kRingMargin);
    for (int i = 0; i < std::clamp(count, 0, 12); ++i) {
        const int size = random.Range(10, 14);
        // A gap of 24 keeps the differences well apart from each other and from keepClear.
        const Box box = Place(random, width, height, size, size, taken, 24);
        if (box.Empty()) break;
        // A solid square or disc, each large enough to hold the reader's 7 x 7 blob.
        const bool disc = random.Chance(50);
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        // Sizes 10..14 give r 5..7.
        const int r = size / 2;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                const int dx = x - cx;
                const int dy = y - cy;
                // The test r*r + r rounds the disc slightly outward: with r=5 the limit is 30, so
                // offset (5,1) at 26 is kept and (5,3) at 34 is skipped.
                if (disc && dx * dx + dy * dy > r * r + r) continue;
                SetPixel(pair.right, x, y, Changed(PixelAt(pair.left, x, y)));
            }
        }
        // The same box holds in both pictures, since only the right one's pixels change.
        pair.differences.push_back(box);
        taken.push_back(box);
    }
    return pair;
}

void MarkFound(Image& picture, const Box& box) {
    // Half the longer side plus 5, so the ring clears the box it marks.
    const int radius = std::max(box.Width(), box.Height()) / 2 + 5;
    FrameCircle(picture, (box.left + box.right) / 2, (box.top + box.bottom) / 2, radius,
                colours::kFoundRing);
}

}  // namespace sim
