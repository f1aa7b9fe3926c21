// libcurl is set up once per test program, on its main thread before any test starts a thread,
// as the program's start-up does. Including this header is enough.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "solver/download.h"

class DownloadEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        library_ = std::make_unique<DownloadLibrary>();
        ASSERT_TRUE(library_->Ready());
    }
    void TearDown() override { library_.reset(); }

  private:
    std::unique_ptr<DownloadLibrary> library_;
};

inline testing::Environment* const kDownloadEnvironment =
    testing::AddGlobalTestEnvironment(new DownloadEnvironment);
