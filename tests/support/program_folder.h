// A fresh simulated desktop whose program lies in a fresh folder: the folder its settings and
// knowledge files are read from and written to.
#pragma once

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "support/temp_dir.h"

class ProgramFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }
    void TearDown() override { desktop::SetModulePath(""); }

    TempDir dir_;
};
