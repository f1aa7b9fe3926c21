// A bitmap resource as our code draws it, for tests of the art.
#pragma once

#include <gtest/gtest.h>

#include "resources/bitmap_registry.h"

// A bitmap that cannot be drawn fails the test and comes back empty.
inline desktop::BitmapPixels Draw(int id) {
    desktop::BitmapPixels out;
    EXPECT_TRUE(resources::DrawBitmap(id, out)) << id;
    return out;
}
