// Comparing the two pictures of the spot-the-difference screen in memory. Two pixels agree when
// each of blue, green and red differs by at most the threshold: where DifferenceImage is black.
#pragma once

#include "toolkit/dib_image.h"

// The pixels of `right` that agree with the pixel of `left` lying `leftColumn` columns further
// right. 0 unless `left` holds that many columns more than `right` and is as high.
int AgreeingPixels(const DibImage& left, int leftColumn, const DibImage& right, int threshold);

// Makes `mask` of the size of `right`: white (0x00FFFFFF) where the pictures, compared as
// AgreeingPixels compares them, differ, black where they agree. False, and no pixels in `mask`,
// when they cannot be compared.
bool DifferenceMask(const DibImage& left, int leftColumn, const DibImage& right, int threshold,
                    DibImage& mask);
