// The main of every test binary. Each test starts as if the process were new, so that no test
// sees what another left behind and any order of the tests gives the same results.
#include <gtest/gtest.h>

#include "support/fresh_test.h"

namespace {

class FreshStartOfEveryTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { StartFreshTest(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartOfEveryTest);
    return RUN_ALL_TESTS();
}
