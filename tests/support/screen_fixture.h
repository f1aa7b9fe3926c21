// A fresh desktop with the game's bitmaps and pens, and the reader's program-wide state back at
// its start values, for every test of the screen reader.
#pragma once

#include <gtest/gtest.h>

#include "support/reader_state.h"

class ScreenTest : public testing::Test {
  protected:
    void SetUp() override { StartReaderDesktop(); }
    void TearDown() override { EndReaderDesktop(); }
};
