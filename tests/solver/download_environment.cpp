// libcurl is set up once for the test program, on its main thread before any test starts a
// thread, as the program's start-up does.
#include <gtest/gtest.h>

#include <memory>

#include "solver/download.h"

namespace {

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

[[maybe_unused]] testing::Environment* const kDownloads =
    testing::AddGlobalTestEnvironment(new DownloadEnvironment);

}  // namespace
