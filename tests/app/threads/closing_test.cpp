// Closing the companion while its workers are busy: the refresh stalled in a download, and the
// solver thinking. Both end at once and nothing touches the closed dialog afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "companion_fixture.h"
#include "support/test_http_server.h"

namespace {

using namespace std::chrono_literals;

constexpr char kVersionPath[] = "/appdata/quorle.version.dat";

class ClosingTest : public CompanionTest {
  protected:
    // Closes as the dialog does and reports how long it took in real time.
    std::chrono::steady_clock::duration Close() {
        const auto start = std::chrono::steady_clock::now();
        steps_->Stop();
        steps_.reset();
        dialog_.reset();
        return std::chrono::steady_clock::now() - start;
    }
};

TEST_F(ClosingTest, AStalledDownloadEndsWithTheDialog) {
    TestHttpServer server;
    server.Serve(kVersionPath, TestHttpServer::Reply::Stalled("1.1"));
    // Not a first run, so the server is asked; the settings name the local server.
    std::ofstream(dir_.File("version.current.dat")) << "1.0";
    std::ofstream(dir_.File("Wenmark.ini")) << "[UPDATE]\r\nServerUrl:=" << server.Url() << "\r\n";

    StartCompanion();
    server.WaitForRequest(kVersionPath);
    EXPECT_FALSE(ButtonEnabled(kAutoPlayButton));
    EXPECT_LT(Close(), 1s);
    EXPECT_TRUE(g_questionList.empty());
    std::ifstream version(dir_.File("version.current.dat"));
    std::string text;
    version >> text;
    EXPECT_EQ(text, "1.0");
}

TEST_F(ClosingTest, TheSolverIsWaitedForAtClose) {
    g_alwaysHint = false;
    StartCompanion();
    ASSERT_TRUE(ReachHiddenObjects(ShowGame(sim::Game::DefaultFlow())));
    // Show Hint starts the solver on the new picture and leaves it running.
    steps_->OnShowHint();
    EXPECT_LT(Close(), 1s);
    EXPECT_FALSE(g_thinking);
}

}  // namespace
