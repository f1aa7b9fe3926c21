// libcurl is set up once per test program, on its main thread before any test starts a thread,
// as the program's start-up does. Including this header is enough. Also the download limits of
// the tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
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

// The real limits shortened so that a stalled server costs a second or two.
inline DownloadOptions TestDownloadOptions() {
    DownloadOptions options;
    options.refreshDeadline = std::chrono::seconds(2);
    options.connectTimeout = std::chrono::seconds(1);
    options.lowSpeedTime = std::chrono::seconds(1);
    return options;
}

// The test options' deadline for one download that starts now.
inline DownloadClock::time_point TestDeadline() {
    return DownloadClock::now() + TestDownloadOptions().refreshDeadline;
}
