// A program directory with the local files of an earlier run, a server with newer ones, and a
// refresh job between them that loads into a real GameScreen and records what it told the
// buttons.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "screen/game_screen.h"
#include "solver/data_refresh.h"
#include "solver/question_file.h"
#include "support/download_environment.h"
#include "support/program_folder.h"
#include "support/test_http_server.h"
#include "toolkit/program_directory.h"

inline constexpr char kVersionPath[] = "/appdata/quorle.version.dat";
inline constexpr char kQuestionsPath[] = "/appdata/quorle.questions.txt";
inline constexpr char kPicturesPath[] = "/appdata/quorle.mps.txt";

inline constexpr char kOldQuestions[] = "old:spotdiff\r\n(1,2)\r\n";
inline constexpr char kOldPictures[] = "old:0x0000000a\n";
inline constexpr char kNewQuestions[] = "new:spotdiff\n(3,4)\nnew:mgnfyglss\n(5,6)\n";
inline constexpr char kNewPictures[] = "new:0x0000000b 0x0000000c\n";

inline std::vector<std::string> LoadedQuestions() {
    std::vector<std::string> questions;
    for (const qna& record : g_questionList)
        questions.push_back(record.question);
    return questions;
}

// A program directory with the local files of an earlier run, and a server with newer ones.
class RefreshFixture : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        dir_.Write("version.current.dat", "1.0");
        dir_.Write("questions.txt", kOldQuestions);
        dir_.Write("mps.txt", kOldPictures);
        server_.Serve(kVersionPath, TestHttpServer::Reply::Ok("1.1"));
        server_.Serve(kQuestionsPath, TestHttpServer::Reply::Ok(kNewQuestions));
        server_.Serve(kPicturesPath, TestHttpServer::Reply::Ok(kNewPictures));

        job_.files = RefreshFilesIn(GetProgramDirectory().value());
        job_.serverUrl = server_.Url();
        job_.download = TestDownloadOptions();
        job_.downloadsDone = [this](RefreshOutcome outcome) { outcomes_.push_back(outcome); };
        job_.loadQuestions = [this] {
            screen_.LoadQuestions(true);
            return screen_.LoadQuestions(false);
        };
    }
    int DataRequests() const {
        return server_.Requests(kQuestionsPath) + server_.Requests(kPicturesPath);
    }
    std::optional<std::string> File(const char* name) const { return dir_.Read(name); }
    bool NoDownloadsLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            if (entry.path().extension() == ".download") return false;
        }
        return true;
    }

    TestHttpServer server_;
    GameScreen screen_;
    RefreshJob job_;
    std::atomic<bool> cancel_{false};
    // Written on the job's thread, read once it has been joined.
    std::vector<RefreshOutcome> outcomes_;
};
