// The pictures of the two picture screens, generated from a seed: a hidden-object picture with
// the objects of its word list, and a spot-the-difference pair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/geometry.h"
#include "sim/image.h"

namespace sim {

struct PictureObject {
    std::string word;  // empty for the glass spots, which the list does not name
    Box box;           // picture coordinates
};

struct HiddenObjectPicture {
    Image image;
    std::vector<PictureObject> objects;  // listed objects first, then the glass spots
};

// keepClear: picture boxes no object may touch (the hashed region, the edge mark).
HiddenObjectPicture MakeHiddenObjectPicture(std::uint32_t seed, int width, int height,
                                            int objectCount, int glassSpots,
                                            const std::vector<Box>& keepClear);

struct DifferencePair {
    Image left;
    Image right;
    std::vector<Box> differences;  // picture coordinates, the same in both pictures
};

DifferencePair MakeDifferencePair(std::uint32_t seed, int width, int height, int count,
                                  const std::vector<Box>& keepClear);

// The ring that shows a found object or difference.
void MarkFound(Image& picture, const Box& box);

}  // namespace sim
