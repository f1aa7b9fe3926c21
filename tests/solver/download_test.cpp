// Fetching one URL into a file: only a complete "200 OK" answer, decoded, within the size cap and
// the deadline counts.
#include "solver/download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "support/download_environment.h"
#include "support/temp_dir.h"
#include "support/test_certificate.h"
#include "support/test_http_server.h"

namespace {

using namespace std::chrono_literals;
using Reply = TestHttpServer::Reply;

struct TransferCase {
    const char* name;
    Reply reply;
    std::optional<std::string> kept;  // none when the answer is refused
};

class Download : public testing::TestWithParam<TransferCase> {
  protected:
    TempDir dir_;
    TestHttpServer server_;
    std::atomic<bool> cancel_{false};
};

TEST_P(Download, KeepsOnlyACompleteSuccessfulBody) {
    const TransferCase& c = GetParam();
    server_.Serve("/file", c.reply);
    const std::string path = dir_.Write("file", "old");

    // 64 is the size cap in bytes: "AtTheCap" sends exactly 64 bytes and keeps them, while
    // "OverTheCap" sends 65 and is refused. The return value must match whether the case expects a
    // body to be kept.
    EXPECT_EQ(DownloadToFile(server_.Url() + "/file", path, 64, TestDownloadOptions(),
                             TestDeadline(), cancel_),
              c.kept.has_value());
    EXPECT_EQ(dir_.Read("file"), c.kept);
}

// Only a 200 answer counts: 204 and 206 are refused even though they are 2xx codes. The cap
// applies to the decoded body, so 65 bytes that arrive gzipped are still refused. An "identity"
// encoding is accepted, but an encoding name the download does not know is refused.
INSTANTIATE_TEST_SUITE_P(
    Answers, Download,
    testing::Values(
        TransferCase{"Ok", Reply::Ok("1.1"), "1.1"}, TransferCase{"OkEmpty", Reply::Ok(""), ""},
        TransferCase{"AtTheCap", Reply::Ok(std::string(64, 'x')), std::string(64, 'x')},
        TransferCase{"NotFound", Reply::Status(404, "<html><body>Not Found</body></html>"),
                     std::nullopt},
        TransferCase{"ServerError", Reply::Status(500, "oops"), std::nullopt},
        TransferCase{"NoContent", Reply::Status(204, ""), std::nullopt},
        TransferCase{"PartialContent", Reply::Status(206, "1.1"), std::nullopt},
        TransferCase{"OverTheCap", Reply::Ok(std::string(65, 'x')), std::nullopt},
        TransferCase{"AnnouncedOverTheCap", Reply::CutShort("1.1", 1'000'000), std::nullopt},
        TransferCase{"CutShort", Reply::CutShort("1.1", 10), std::nullopt},
        TransferCase{"Stalled", Reply::Stalled("0123456789"), std::nullopt},
        // The server cannot be told from one that closed early: what came is the body.
        TransferCase{"CloseDelimited", Reply::CloseDelimited("1.1"), "1.1"},
        TransferCase{"Gzipped", Reply::Gzipped("1.1\n"), "1.1\n"},
        TransferCase{"GzippedOverTheCapOnceDecoded", Reply::Gzipped(std::string(65, 'x')),
                     std::nullopt},
        TransferCase{"GzipThatDoesNotDecode", Reply::Encoded("gzip", "1.1"), std::nullopt},
        TransferCase{"IdentityEncoding", Reply::Encoded("identity", "1.1"), "1.1"},
        TransferCase{"UnknownEncoding", Reply::Encoded("x-quorle", "1.1"), std::nullopt},
        TransferCase{"GzipCutShort", Reply::GzipCutAfter("1.1\n"), std::nullopt},
        TransferCase{"Chunked", Reply::Chunked("1.1\n", 2), "1.1\n"},
        TransferCase{"ChunkedWithoutTheLastChunk",
                     Reply::Chunked("1.1\n", 2, Reply::Framing::ChunksWithoutTheLast),
                     std::nullopt}),
    [](const testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

// A deadline equal to now has already passed by the time of the call. The server must therefore
// see zero requests, and no file may be created.
TEST(DownloadDeadline, APassedDeadlineAsksNothing) {
    TempDir dir;
    TestHttpServer server;
    server.Serve("/file", Reply::Ok("1.1"));
    std::atomic<bool> cancel{false};

    EXPECT_FALSE(DownloadToFile(server.Url() + "/file", dir.File("file"), 64, TestDownloadOptions(),
                                DownloadClock::now(), cancel));
    EXPECT_EQ(server.Requests("/file"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("file")));
}

// The chain runs /hop6 → /hop5 → … → /hop1 → /hop0. Starting at /hop5 takes five redirects to
// reach the 200 answer; starting at /hop6 takes six, which must fail.
TEST(DownloadRedirect, FollowsUpToFiveRedirects) {
    TempDir dir;
    TestHttpServer server;
    for (int hop = 1; hop <= 6; ++hop) {
        server.Serve("/hop" + std::to_string(hop),
                     Reply::Redirect("/hop" + std::to_string(hop - 1)));
    }
    server.Serve("/hop0", Reply::Ok("2.0"));
    std::atomic<bool> cancel{false};

    EXPECT_TRUE(DownloadToFile(server.Url() + "/hop5", dir.File("five"), 64, TestDownloadOptions(),
                               TestDeadline(), cancel));
    EXPECT_EQ(dir.Read("five"), "2.0");
    EXPECT_FALSE(DownloadToFile(server.Url() + "/hop6", dir.File("six"), 64, TestDownloadOptions(),
                                TestDeadline(), cancel));
}

// The body is decoded as the answer that carries it says, whatever the redirects before it said.
TEST(DownloadRedirect, DecodesTheBodyAsTheAnswerItLandsOnSays) {
    TempDir dir;
    TestHttpServer server;
    // This is labelled gzip without being valid gzip, as in the "GzipThatDoesNotDecode" case. If
    // the download decoded the final body by this label, it would fail.
    Reply codedRedirect = Reply::Encoded("gzip", "<html><body>Moved</body></html>");
    codedRedirect.status = 302;
    codedRedirect.location = "/plain";
    server.Serve("/coded-redirect", codedRedirect);
    server.Serve("/plain", Reply::Ok("2.0\n"));
    // Here the redirect is plain and the answer it leads to is gzipped. The final body must be
    // decoded, otherwise the file would hold compressed bytes instead of "2.0\n".
    Reply plainRedirect = Reply::Redirect("/gzipped");
    plainRedirect.body = "<html><body>Moved</body></html>";
    server.Serve("/plain-redirect", plainRedirect);
    server.Serve("/gzipped", Reply::Gzipped("2.0\n"));
    std::atomic<bool> cancel{false};

    for (const char* path : {"/coded-redirect", "/plain-redirect"}) {
        // path + 1 skips the leading slash, so each file gets its own name in the temp dir, such
        // as "coded-redirect".
        const std::string file = dir.File(path + 1);
        EXPECT_TRUE(DownloadToFile(server.Url() + path, file, 64, TestDownloadOptions(),
                                   TestDeadline(), cancel))
            << path;
        EXPECT_EQ(dir.Read(path + 1), "2.0\n") << path;
    }
}

TEST(DownloadAddress, RefusedConnectionFails) {
    TempDir dir;
    RefusingAddress nobody;
    std::atomic<bool> cancel{false};
    // A connection that never opens must leave no file behind.
    EXPECT_FALSE(DownloadToFile(nobody.Url() + "/file", dir.File("file"), 64, TestDownloadOptions(),
                                TestDeadline(), cancel));
    EXPECT_FALSE(std::filesystem::exists(dir.File("file")));
}

TEST(DownloadAddress, OtherSchemesAreRefused) {
    TempDir dir;
    const std::string local = dir.Write("local", "1.1");
    std::atomic<bool> cancel{false};
    // The local file exists and holds a body the other tests would accept, so the failure can only
    // come from the scheme.
    for (const std::string& url : {"file://" + local, std::string("ftp://127.0.0.1/file")}) {
        EXPECT_FALSE(DownloadToFile(url, dir.File("file"), 64, TestDownloadOptions(),
                                    TestDeadline(), cancel))
            << url;
    }
}

TEST(DownloadAddress, UnwritableTargetFails) {
    TempDir dir;
    TestHttpServer server;
    server.Serve("/file", Reply::Ok("1.1"));
    std::atomic<bool> cancel{false};
    // The "missing" folder is never created, so the target cannot be written, even though the
    // server answers 200.
    EXPECT_FALSE(DownloadToFile(server.Url() + "/file", dir.File("missing/file"), 64,
                                TestDownloadOptions(), TestDeadline(), cancel));
}

TEST(DownloadTls, TrustsTheServerOnlyThroughTheGivenCertificates) {
    TempDir dir;
    const TestHttpServer::Tls tls = MakeTestCertificate(dir);
    ASSERT_FALSE(tls.certFile.empty()) << "the openssl command failed";
    TestHttpServer server(tls);
    server.Serve("/file", Reply::Ok("1.1"));
    DownloadOptions options = TestDownloadOptions();
    std::atomic<bool> cancel{false};

    // Without caFile, the server's certificate is not trusted.
    EXPECT_FALSE(DownloadToFile(server.Url() + "/file", dir.File("untrusted"), 64, options,
                                TestDeadline(), cancel));
    options.caFile = tls.certFile;
    EXPECT_TRUE(DownloadToFile(server.Url() + "/file", dir.File("trusted"), 64, options,
                               TestDeadline(), cancel));
    EXPECT_EQ(dir.Read("trusted"), "1.1");
    // Only one request reached /file: the untrusted attempt ended before its request was served.
    EXPECT_EQ(server.Requests("/file"), 1);
}

TEST(DownloadTls, NeverFollowsARedirectToPlainHttp) {
    TempDir dir;
    const TestHttpServer::Tls tls = MakeTestCertificate(dir);
    ASSERT_FALSE(tls.certFile.empty()) << "the openssl command failed";
    TestHttpServer secure(tls);
    TestHttpServer plain;
    plain.Serve("/file", Reply::Ok("1.1"));
    // The redirect names the plain server's full URL. The plain server must see no request at all,
    // so the download stops before following the redirect.
    secure.Serve("/file", Reply::Redirect(plain.Url() + "/file"));
    DownloadOptions options = TestDownloadOptions();
    options.caFile = tls.certFile;
    std::atomic<bool> cancel{false};

    EXPECT_FALSE(DownloadToFile(secure.Url() + "/file", dir.File("file"), 64, options,
                                TestDeadline(), cancel));
    EXPECT_EQ(secure.Requests("/file"), 1);
    EXPECT_EQ(plain.Requests("/file"), 0);
}

TEST(DownloadCancel, EndsAStalledTransferWithinASecond) {
    TempDir dir;
    TestHttpServer server;
    server.Serve("/file", Reply::Stalled("0123456789"));
    DownloadOptions options = TestDownloadOptions();
    // A 60-second low-speed time and a deadline 60 seconds away keep those limits from ending the
    // stalled transfer. That leaves only the cancel flag to end it within the one-second bound.
    options.lowSpeedTime = 60s;
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point cancelled;
    bool requested = false;
    // The thread sets cancel only after the stalled request has reached the server, so the
    // transfer is really under way when it is cancelled. It records the moment of cancelling for
    // the timing check.
    std::thread user([&] {
        requested = server.WaitForRequest("/file");
        cancelled = std::chrono::steady_clock::now();
        cancel = true;
    });

    EXPECT_FALSE(DownloadToFile(server.Url() + "/file", dir.File("file"), 64, options,
                                DownloadClock::now() + 60s, cancel));
    // join comes before reading requested and cancelled, so the thread's writes to both are
    // complete and visible here.
    user.join();
    EXPECT_TRUE(requested);
    // This measures from the moment cancel was set until DownloadToFile had returned and the
    // thread had been joined.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 1s);
}

}  // namespace
