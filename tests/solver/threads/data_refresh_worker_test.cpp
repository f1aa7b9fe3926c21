// The refresh on its own worker: the buttons come back through a posted message, a worker that
// cannot start still loads the local files, and closing cancels a stalled download at once.
#include "solver/data_refresh_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "refresh_fixture.h"
#include "support/recording_window.h"

namespace {

using namespace std::chrono_literals;

constexpr win::UINT kDownloadsDone = win::WM_APP + 1;

class DataRefreshWorkerTest : public RefreshFixture {
  protected:
    void SetUp() override {
        RefreshFixture::SetUp();
        window_.emplace(10, 10, 100, 100);  // on the fresh desktop
    }
    // A test that stopped early leaves its job running; it ends before the fixture clears what
    // the job loads into.
    void TearDown() override {
        worker_.Stop();
        RefreshFixture::TearDown();
    }

    // What the dialog does: the worker posts, the dialog thread enables its buttons.
    void PostToWindow() {
        job_.downloadsDone = [this](RefreshOutcome outcome) {
            win::PostMessageA(window_->handle(), kDownloadsDone, static_cast<win::WPARAM>(outcome),
                              0);
        };
    }
    // Pumps the dialog thread's messages until the worker's post arrives.
    std::vector<RecordingWindow::Message> PumpUntilDownloadsDone() {
        win::MSG message;
        while (window_->Received(kDownloadsDone).empty() &&
               win::GetMessageA(&message, nullptr, 0, 0) > 0) {
            win::DispatchMessageA(&message);
        }
        return window_->Received(kDownloadsDone);
    }

    std::optional<RecordingWindow> window_;
    DataRefreshWorker worker_;
};

TEST_F(DataRefreshWorkerTest, RunsOnAWorkerAndPostsTheButtonsBack) {
    PostToWindow();
    ASSERT_TRUE(worker_.Start(job_));
    EXPECT_TRUE(worker_.Running());

    const auto posted = PumpUntilDownloadsDone();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front().wParam, static_cast<win::WPARAM>(RefreshOutcome::Updated));
    worker_.Stop();
    EXPECT_FALSE(worker_.Running());
    EXPECT_EQ(File("questions.txt"), kNewQuestions);
    EXPECT_EQ(LoadedQuestions(), (std::vector<std::string>{"new:spotdiff", "new:mgnfyglss"}));
    EXPECT_TRUE(screen_.DataLoaded());
}

TEST_F(DataRefreshWorkerTest, WithoutAThreadTheLocalFilesAreLoadedHere) {
    desktop::FailNextThreadStart();
    EXPECT_FALSE(worker_.Start(job_));
    EXPECT_FALSE(worker_.Running());

    EXPECT_EQ(outcomes_, std::vector<RefreshOutcome>{RefreshOutcome::Failed});
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});
    EXPECT_TRUE(screen_.DataLoaded());
    EXPECT_EQ(server_.Requests(kVersionPath), 0);
}

TEST_F(DataRefreshWorkerTest, ClosingCancelsAStalledDownloadAtOnce) {
    server_.Serve(kVersionPath, TestHttpServer::Reply::Stalled("1.1"));
    job_.download.refreshDeadline = 60s;
    job_.download.lowSpeedTime = 60s;
    ASSERT_TRUE(worker_.Start(job_));
    ASSERT_TRUE(server_.WaitForRequest(kVersionPath));

    const auto closing = std::chrono::steady_clock::now();
    worker_.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_TRUE(g_questionList.empty());
    EXPECT_EQ(File("version.current.dat"), "1.0");
    EXPECT_EQ(File("questions.txt"), kOldQuestions);
    EXPECT_FALSE(File("version.new.dat"));
}

}  // namespace
