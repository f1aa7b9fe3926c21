// The knowledge-file refresh against a local server: what reaches the disk and what is loaded.
#include "solver/data_refresh.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <map>

#include "refresh_fixture.h"

namespace {

using Reply = TestHttpServer::Reply;

// Every refresh test runs on RefreshFixture's local server, folder, job, cancel flag and list of
// outcomes reported to the buttons.
class DataRefresh : public RefreshFixture {
  protected:
    // The job's result after it told the buttons exactly once.
    RefreshOutcome Run() {
        // True here means the questions ended up loaded; every test using Run expects a load, even
        // after a failed refresh.
        EXPECT_TRUE(RunDataFileRefresh(job_, cancel_));
        // Exactly one outcome per run; a second report or none fails here.
        EXPECT_EQ(outcomes_.size(), 1u);
        // An empty list yields Failed instead of reading front() of an empty vector, which is
        // undefined.
        return outcomes_.empty() ? RefreshOutcome::Failed : outcomes_.front();
    }
};

// With no local version the refresh writes 1.0 itself and asks the server for nothing, neither the
// version nor either data file.
TEST_F(DataRefresh, FirstRunWritesTheFirstVersionAndAsksNothing) {
    std::filesystem::remove(dir_.File("version.current.dat"));

    EXPECT_EQ(Run(), RefreshOutcome::FirstRun);
    EXPECT_EQ(File("version.current.dat"), "1.0");
    // The sum covers the version and both data paths, so any request at all fails the test.
    EXPECT_EQ(server_.Requests(kVersionPath) + DataRequests(), 0);
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});
    EXPECT_TRUE(NoDownloadsLeft());
}

// The fixture serves 1.1 against the local 1.0, so both data files and then the version are
// replaced and the new questions loaded.
TEST_F(DataRefresh, ANewerVersionReplacesBothFilesAndTheVersion) {
    EXPECT_EQ(Run(), RefreshOutcome::Updated);
    EXPECT_EQ(File("version.current.dat"), "1.1");
    EXPECT_EQ(File("questions.txt"), kNewQuestions);
    EXPECT_EQ(File("mps.txt"), kNewPictures);
    // File gives an optional; false means the file is gone, so the pending version was taken up.
    EXPECT_FALSE(File("version.new.dat"));
    EXPECT_EQ(LoadedQuestions(), (std::vector<std::string>{"new:spotdiff", "new:mgnfyglss"}));
    EXPECT_TRUE(screen_.DataLoaded());
    EXPECT_TRUE(NoDownloadsLeft());
}

// A local version text, the server's answer, and whether the two data files must be downloaded.
struct VersionCase {
    const char* name;
    const char* local;
    const char* server;
    bool downloads;
};

// Sixty-five digits, one byte over the 64-byte cap that the AtTheCap and LongerThanAVersion rows
// show for a version file.
constexpr char kSixtyFiveOnes[] =
    "11111111111111111111111111111111111111111111111111111111111111111";

// Inherits Run and the fixture from DataRefresh and adds the parameter.
class DataRefreshVersions : public DataRefresh, public testing::WithParamInterface<VersionCase> {};

// Any difference downloads, a lower server version too; equal numbers written apart do not.
TEST_P(DataRefreshVersions, DownloadsWhenTheNumbersDiffer) {
    const VersionCase& c = GetParam();
    dir_.Write("version.current.dat", c.local);
    server_.Serve(kVersionPath, Reply::Ok(c.server));

    // A download means both data files were fetched: two data requests, else none.
    EXPECT_EQ(Run(), c.downloads ? RefreshOutcome::Updated : RefreshOutcome::UpToDate);
    EXPECT_EQ(DataRequests(), c.downloads ? 2 : 0);
    // After a download the local version holds the server's text exactly, even a lower one such as
    // "0.9".
    EXPECT_EQ(File("version.current.dat"), c.downloads ? c.server : c.local);
    EXPECT_FALSE(File("version.new.dat"));
}

// Versions compare by their digits alone, as the rows show: "10" equals "1.0", leading zeros, a
// "v" or a line end change nothing, a local text without digits equals "0", and 20-digit numbers
// beyond any 64-bit integer still differ when their digits do.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DataRefreshVersions,
    testing::Values(VersionCase{"Older", "1.0", "0.9", true},
                    VersionCase{"SameNumberOtherText", "10", "1.0", false},
                    VersionCase{"LeadingZeros", "0001.0", "v1.0\n", false},
                    VersionCase{"LocalWithoutDigits", "none", "0", false},
                    VersionCase{"BeyondAnInt", "99999999999999999999", "99999999999999999998",
                                true},
                    VersionCase{"ThirtyOneDigits", "1234567890123456789012345678901",
                                "1234567890123456789012345678901", false},
                    VersionCase{"LocalLongerThanAVersion", kSixtyFiveOnes, "1", true}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// A fault of the server or its files: the local files stay byte for byte and are loaded.
struct FaultCase {
    // The test name, the one server path given a faulty answer, and that answer.
    std::string name;
    const char* path;
    Reply reply;
};

class DataRefreshFaults : public DataRefresh, public testing::WithParamInterface<FaultCase> {};

TEST_P(DataRefreshFaults, KeepTheLocalFilesAndLoadThem) {
    const FaultCase& c = GetParam();
    // A version fault comes before any data is fetched, so no pending version is written then.
    const bool versionFault = std::string(c.path) == kVersionPath;
    // Only this path is overridden; the others keep the fixture's good answers.
    server_.Serve(c.path, c.reply);

    EXPECT_EQ(Run(), RefreshOutcome::Failed);
    EXPECT_EQ(File("version.current.dat"), "1.0");
    EXPECT_EQ(File("questions.txt"), kOldQuestions);
    EXPECT_EQ(File("mps.txt"), kOldPictures);
    // After a data fault the server's version waits beside the local one for the next run.
    EXPECT_EQ(File("version.new.dat"), versionFault ? std::nullopt : std::optional("1.1"));
    // The old questions are loaded, so a failed refresh still leaves the program working.
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});
    EXPECT_TRUE(NoDownloadsLeft());
}

// A refusal status whose body is an HTML page, never the file.
const Reply kNotFound = Reply::Status(404, "<html><body><h1>404 Not Found</h1></body></html>");
// What a captive portal or a proxy answers in place of a file, with "200 OK".
constexpr char kLoginPage[] =
    "<!DOCTYPE html>\n<html>\n<head><title>Sign in</title></head>\n<body>\n"
    "<form action=\"/login\" method=\"post\">\n<p>Please sign in: (1,2)</p>\n"
    "</form>\n</body>\n</html>\n";

// Answers that are never the file, whichever of the three was asked for, made from the file that
// the server should have sent.
struct WrongAnswer {
    const char* name;
    // Builds the wrong answer from the correct file, so the body may be right while the delivery
    // is not.
    Reply (*make)(const std::string& file);
};

// Each is crossed with every served file: a bad status even with the file as body, a short or
// stalled body, a page sent with 200, a gzip label on bytes that are not gzip, chunks missing the
// last one, and gzip bytes sent without their label.
constexpr WrongAnswer kWrongAnswers[] = {
    {"NotFound", [](const std::string&) { return kNotFound; }},
    {"ServerError", [](const std::string& file) { return Reply::Status(500, file); }},
    {"NoContent", [](const std::string&) { return Reply::Status(204, ""); }},
    {"PartialContent", [](const std::string& file) { return Reply::Status(206, file); }},
    {"Empty", [](const std::string&) { return Reply::Ok(""); }},
    {"CutShort",
     [](const std::string& file) {
         // Announces ten bytes more than the file holds, so the body ends before its promised
         // length.
         return Reply::CutShort(file, static_cast<long long>(file.size()) + 10);
     }},
    {"Stalled", [](const std::string& file) { return Reply::Stalled(file); }},
    {"Page", [](const std::string&) { return Reply::Ok(kLoginPage); }},
    {"GzipThatDoesNotDecode", [](const std::string& file) { return Reply::Encoded("gzip", file); }},
    {"ChunkedWithoutTheLastChunk",
     [](const std::string& file) {
         // The body is sent in chunks but never closed by the last one, so it never counts as
         // whole.
         return Reply::Chunked(file, 2, Reply::Framing::ChunksWithoutTheLast);
     }},
    {"CompressedUnannounced",
     [](const std::string& file) {
         // Gzipped bytes whose coding header is cleared, so they reach the checks undecoded and
         // must be refused as a file.
         Reply reply = Reply::Gzipped(file);
         reply.contentEncoding.clear();
         return reply;
     }},
};

// Fifteen single faults, then every wrong answer for each of the three files: 15 + 3 × 11 = 48
// cases.
std::vector<FaultCase> Faults() {
    // The close-delimited and gzip-cut answers end with no length to check against, so only the
    // file checks catch them; QuestionsClosedBeforeAnAnswer ends on a question line with no
    // answer.
    std::vector<FaultCase> faults{
        {"VersionRedirectedTooOften", kVersionPath, Reply::Redirect(kVersionPath)},
        {"VersionWithoutDigits", kVersionPath, Reply::Ok("new")},
        {"VersionOfThirtyTwoDigits", kVersionPath, Reply::Ok("12345678901234567890123456789012")},
        {"VersionTooLong", kVersionPath, Reply::Ok("1.1" + std::string(62, ' '))},
        {"VersionShortPage", kVersionPath, Reply::Ok("<html><body>1.1</body></html>")},
        {"QuestionsWithoutARecord", kQuestionsPath, Reply::Ok("new:spotdiff\n")},
        {"QuestionsClosedInAQuestion", kQuestionsPath,
         Reply::CloseDelimited("new:spotdiff\n(3,4)\nnew:mgnf")},
        {"QuestionsClosedBeforeAnAnswer", kQuestionsPath,
         Reply::CloseDelimited("new:spotdiff\n(3,4)\nnew:mgnfyglss\n")},
        {"QuestionsClosedInAnAnswer", kQuestionsPath,
         Reply::CloseDelimited("new:spotdiff\n(3,4)\nnew:mgnfyglss\n(5,")},
        {"VersionGzipCutShort", kVersionPath, Reply::GzipCutAfter("1.")},
        {"QuestionsGzipCutAfterARecord", kQuestionsPath,
         Reply::GzipCutAfter("new:spotdiff\n(3,4)\n")},
        {"PicturesWithoutAHash", kPicturesPath, Reply::Ok("new:picture\n")},
        {"PicturesGzipCutAfterAHashText", kPicturesPath, Reply::GzipCutAfter("new:0x0000000b")},
        {"PicturesClosedInTheOnlyHashText", kPicturesPath, Reply::CloseDelimited("new:0x0000")},
        {"PicturesClosedInALaterHashText", kPicturesPath,
         Reply::CloseDelimited("new:0x0000000b 0x00000")},
    };
    // A name prefix for the test names, the server path, and the good file sent there.
    struct Served {
        const char* name;
        const char* path;
        const char* file;
    };
    for (const Served& served : {Served{"Version", kVersionPath, "1.1"},
                                 Served{"Questions", kQuestionsPath, kNewQuestions},
                                 Served{"Pictures", kPicturesPath, kNewPictures}}) {
        // Names come out as the file plus the fault, such as QuestionsNotFound.
        for (const WrongAnswer& wrong : kWrongAnswers)
            faults.push_back(
                {std::string(served.name) + wrong.name, served.path, wrong.make(served.file)});
    }
    return faults;
}

// The list is built once when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Server, DataRefreshFaults, testing::ValuesIn(Faults()),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return info.param.name;
                         });

// Answers that differ from the plain file only in ways that do no harm: the refresh takes them.
struct GoodAnswerCase {
    const char* name;
    const char* path;
    Reply reply;
    const char* stored;  // what the file beside the program then holds
};

class DataRefreshGoodAnswers : public DataRefresh,
                               public testing::WithParamInterface<GoodAnswerCase> {};

// The given answer replaces only one path; the others keep the fixture's good answers.
TEST_P(DataRefreshGoodAnswers, ReplaceTheLocalFile) {
    const GoodAnswerCase& c = GetParam();
    server_.Serve(c.path, c.reply);
    // Maps each server path to the local file it replaces, to read the stored bytes back.
    const std::map<std::string, const char*> files{{kVersionPath, "version.current.dat"},
                                                   {kQuestionsPath, "questions.txt"},
                                                   {kPicturesPath, "mps.txt"}};

    EXPECT_EQ(Run(), RefreshOutcome::Updated);
    // The stored bytes are the file as served once the gzip coding is undone: line ends, blanks
    // and a missing last line end are kept.
    EXPECT_EQ(File(files.at(c.path)), c.stored);
    EXPECT_FALSE(File("version.new.dat"));
    EXPECT_TRUE(screen_.DataLoaded());
    EXPECT_TRUE(NoDownloadsLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Server, DataRefreshGoodAnswers,
    testing::Values(
        GoodAnswerCase{"VersionGzipped", kVersionPath, Reply::Gzipped("1.1\n"), "1.1\n"},
        GoodAnswerCase{"VersionWithCrLf", kVersionPath, Reply::Ok("v1.1\r\n"), "v1.1\r\n"},
        GoodAnswerCase{"QuestionsGzipped", kQuestionsPath, Reply::Gzipped(kNewQuestions),
                       kNewQuestions},
        GoodAnswerCase{"QuestionsCloseDelimited", kQuestionsPath,
                       Reply::CloseDelimited(kNewQuestions), kNewQuestions},
        GoodAnswerCase{"QuestionsChunked", kQuestionsPath, Reply::Chunked(kNewQuestions, 3),
                       kNewQuestions},
        GoodAnswerCase{"QuestionsWithCrLfBlanksAndNoLastLineEnd", kQuestionsPath,
                       Reply::Ok("new:spotdiff \r\n(3,4)\t\r\n\r\nnew:1,2,3,4,5,6\r\n(-5,6)"),
                       "new:spotdiff \r\n(3,4)\t\r\n\r\nnew:1,2,3,4,5,6\r\n(-5,6)"},
        GoodAnswerCase{"PicturesGzipped", kPicturesPath, Reply::Gzipped(kNewPictures),
                       kNewPictures},
        GoodAnswerCase{"PicturesWithCrLfBlankLinesAtTheEndAndNoLastLineEnd", kPicturesPath,
                       Reply::Ok("new:0x0000000b \r\nold:0x0000000a\r\n\r\n  "),
                       "new:0x0000000b \r\nold:0x0000000a\r\n\r\n  "}),
    [](const testing::TestParamInfo<GoodAnswerCase>& info) {
        return std::string(info.param.name);
    });

// One deadline holds for the whole refresh: a slow version answer leaves the stalled questions
// download only the rest of it, and the buttons come back then, not a whole download later.
TEST_F(DataRefresh, EndsAtTheDeadlineOfTheWholeRefresh) {
    using namespace std::chrono_literals;
    // Stops the slow-speed limit from ending either answer within the test's time.
    job_.download.lowSpeedTime = 60s;  // so that only the deadline may end a slow answer
    // The timing below rests on this 2 s deadline.
    ASSERT_EQ(job_.download.refreshDeadline, 2s);
    // The version comes slowly but whole, so the stalled questions download starts with only part
    // of the deadline left.
    server_.Serve(kVersionPath, Reply::Trickled("1.1", 3, 600ms));
    server_.Serve(kQuestionsPath, Reply::Stalled(kNewQuestions));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(), RefreshOutcome::Failed);
    // A deadline per download would end it 1.2 s later at the earliest.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // The questions are asked once and not again; the pictures are never asked, since the
    // questions failed first.
    EXPECT_EQ(server_.Requests(kQuestionsPath), 1);
    EXPECT_EQ(server_.Requests(kPicturesPath), 0);
    EXPECT_EQ(File("version.current.dat"), "1.0");
    // The version fetched before the fault waits as the pending version for the next run.
    EXPECT_EQ(File("version.new.dat"), "1.1");
    EXPECT_EQ(File("questions.txt"), kOldQuestions);
    EXPECT_EQ(File("mps.txt"), kOldPictures);
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});
    EXPECT_TRUE(NoDownloadsLeft());
}

TEST_F(DataRefresh, ARefusedConnectionKeepsTheLocalFiles) {
    // Gives an address where no one accepts a connection.
    RefusingAddress nobody;
    job_.serverUrl = nobody.Url();

    EXPECT_EQ(Run(), RefreshOutcome::Failed);
    EXPECT_EQ(File("version.current.dat"), "1.0");
    EXPECT_EQ(File("questions.txt"), kOldQuestions);
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});
}

// A folder that cannot take a new file: here the temporary names are taken by directories.
TEST_F(DataRefresh, AFolderThatCannotBeWrittenStillLoadsTheLocalFiles) {
    // Directories take the names the version and questions downloads are written to first, so the
    // refresh cannot store either.
    for (const char* name : {"version.new.dat.download", "questions.txt.download"}) {
        std::filesystem::create_directory(dir_.File(name));
    }
    EXPECT_EQ(Run(), RefreshOutcome::Failed);
    EXPECT_EQ(File("version.current.dat"), "1.0");
    EXPECT_EQ(LoadedQuestions(), std::vector<std::string>{"old:spotdiff"});

    // Second round: with no local version the refresh takes the first-run path, whose write goes
    // through a name now also held by a directory.
    std::filesystem::remove(dir_.File("version.current.dat"));
    std::filesystem::create_directory(dir_.File("version.current.dat.download"));
    // Cleared so that Run's exactly-once check counts only this run.
    outcomes_.clear();
    EXPECT_EQ(Run(), RefreshOutcome::Failed);
    EXPECT_FALSE(File("version.current.dat"));
    // The only version request is the first round's: the first-run path asks the server nothing.
    EXPECT_EQ(server_.Requests(kVersionPath), 1);
}

// A pipe under the name of a file that the refresh reads or writes: nobody is at its other end,
// so waiting for one would hold the refresh for good. It is taken for a file that is not there.
struct PipeCase {
    const char* name;
    const char* serverVersion;
    RefreshOutcome outcome;
    // The questions the run must end with loaded; an empty list also means the run returns false.
    std::vector<std::string> loaded;  // nothing when the questions could not be loaded
};

class DataRefreshPipes : public DataRefresh, public testing::WithParamInterface<PipeCase> {};

TEST_P(DataRefreshPipes, EndAtOnceAsIfTheFileWereMissing) {
    const PipeCase& c = GetParam();
    std::filesystem::remove(dir_.File(c.name));
    // Removes any file of that name, then makes a pipe readable and writable only by its owner;
    // the test stops if that fails.
    ASSERT_EQ(::mkfifo(dir_.File(c.name).c_str(), 0600), 0);
    server_.Serve(kVersionPath, Reply::Ok(c.serverVersion));

    // The refresh's return is true exactly when questions were loaded.
    EXPECT_EQ(RunDataFileRefresh(job_, cancel_), !c.loaded.empty());
    EXPECT_EQ(outcomes_, std::vector<RefreshOutcome>{c.outcome});
    EXPECT_EQ(LoadedQuestions(), c.loaded);
}

// A pipe as the questions leaves them unloaded with UpToDate; as the local version, 1.1 is
// downloaded and loaded; at either download name, the refresh fails and the old questions load.
INSTANTIATE_TEST_SUITE_P(
    Names, DataRefreshPipes,
    testing::Values(
        PipeCase{"questions.txt", "1.0", RefreshOutcome::UpToDate, {}},
        PipeCase{"version.current.dat",
                 "1.1",
                 RefreshOutcome::Updated,
                 {"new:spotdiff", "new:mgnfyglss"}},
        PipeCase{"version.new.dat.download", "1.1", RefreshOutcome::Failed, {"old:spotdiff"}},
        PipeCase{"mps.txt.download", "1.1", RefreshOutcome::Failed, {"old:spotdiff"}}),
    [](const testing::TestParamInfo<PipeCase>& info) {
        // Keeps only letters and digits, since gtest refuses the dots of file names:
        // "version.new.dat.download" becomes "versionnewdatdownload".
        std::string name;
        for (const char c : std::string(info.param.name)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

TEST_F(DataRefresh, ACancelledJobTouchesNothingMore) {
    // Cancelled before the run starts: no request, no outcome, no load and no write.
    cancel_ = true;
    EXPECT_FALSE(RunDataFileRefresh(job_, cancel_));
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_TRUE(g_questionList.empty());
    EXPECT_EQ(server_.Requests(kVersionPath), 0);
    EXPECT_EQ(File("version.current.dat"), "1.0");
}

TEST(DataRefreshAddresses, ServerPathsFollowTheBaseAddress) {
    // A base ending in a slash gives no doubled slash before appdata.
    const RefreshUrls urls = RefreshUrlsAt("https://example.invalid/");
    EXPECT_EQ(urls.version, "https://example.invalid/appdata/quorle.version.dat");
    EXPECT_EQ(urls.questions, "https://example.invalid/appdata/quorle.questions.txt");
    EXPECT_EQ(urls.pictures, "https://example.invalid/appdata/quorle.mps.txt");
    // The default base gets "/appdata/quorle.version.dat" appended directly.
    EXPECT_EQ(RefreshUrlsAt(kDefaultServerUrl).version,
              std::string(kDefaultServerUrl) + "/appdata/quorle.version.dat");
}

TEST(DataRefreshMessage, OnlyAnUpdateReportsADownload) {
    const RefreshMessage updated = ManualUpdateMessage(RefreshOutcome::Updated);
    EXPECT_STREQ(updated.text, "Download Complete");
    EXPECT_STREQ(updated.caption, "Success");
    // Every outcome but Updated gets the same up-to-date message, even Failed and FirstRun.
    for (const RefreshOutcome outcome :
         {RefreshOutcome::FirstRun, RefreshOutcome::UpToDate, RefreshOutcome::Failed}) {
        const RefreshMessage message = ManualUpdateMessage(outcome);
        EXPECT_STREQ(message.text, "Already up to date");
        EXPECT_STREQ(message.caption, "Status");
    }
}

}  // namespace
