// Comparing the two pictures of the spot-the-difference screen in memory. Two pixels agree when
// each of blue, green and red differs by at most the threshold: where DifferenceImage is black.
#pragma once

#include "screen/working_copy.h"

// The pixels of `right` that agree with the pixel of `left` lying `leftColumn` columns further
// right. 0 unless `left` holds that many columns more than `right` and is as high.
int AgreeingPixels(const WorkingCopy& left, int leftColumn, const WorkingCopy& right,
                   int threshold);

// Of the size of `right`: white (0x00FFFFFF) where the pictures, compared as AgreeingPixels
// compares them, differ, black where they agree. No pixels when they cannot be compared.
WorkingCopy DifferenceMask(const WorkingCopy& left, int leftColumn, const WorkingCopy& right,
                           int threshold);
