// A small HTTP or HTTPS server on 127.0.0.1 for download tests. It answers one connection at a
// time from replies scripted per path, closes every connection after its answer, and counts
// the requests per path.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class TestHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string body{};
        std::string location{};  // sent as a Location header when set
        // Content-Length sent instead of the body's own; the connection closes after the body.
        long long announcedLength = -1;
        // Sends the headers and half the body, then nothing until the client goes away.
        bool stall = false;
        // How the body's end is told.
        enum class Framing {
            Length,  // a Content-Length header
            Close,   // none: the body ends where the connection closes, as HTTP/1.0 allows
            Chunks,  // chunked, one chunk a piece, and the last, empty chunk
            ChunksWithoutTheLast,  // chunked, but the server went away before the last chunk
        };
        Framing framing = Framing::Length;
        std::string contentEncoding{};  // sent as a Content-Encoding header when set
        // The body goes out in this many pieces, with a pause before each but the first.
        int pieces = 1;
        std::chrono::milliseconds pause{0};

        static Reply Status(int status, std::string body) {
            return {.status = status, .body = std::move(body)};
        }
        static Reply Ok(std::string body) { return Status(200, std::move(body)); }
        static Reply Redirect(std::string to) { return {.status = 302, .location = std::move(to)}; }
        static Reply CutShort(std::string body, long long announced) {
            return {.body = std::move(body), .announcedLength = announced};
        }
        static Reply Stalled(std::string body) { return {.body = std::move(body), .stall = true}; }
        // The whole body, or a server that closes early having sent only this much of it.
        static Reply CloseDelimited(std::string body) {
            return {.body = std::move(body), .framing = Framing::Close};
        }
        static Reply Chunked(std::string body, int chunks, Framing framing = Framing::Chunks) {
            return {.body = std::move(body), .framing = framing, .pieces = chunks};
        }
        // The body as it is, announced in an encoding.
        static Reply Encoded(std::string encoding, std::string body) {
            return {.body = std::move(body), .contentEncoding = std::move(encoding)};
        }
        // The body compressed with gzip, announced so.
        static Reply Gzipped(const std::string& body);
        // A gzip stream of a longer body that decodes to start and then stops, without the rest
        // of the stream and its end, where the server closes the connection.
        static Reply GzipCutAfter(const std::string& start);
        static Reply Trickled(std::string body, int pieces, std::chrono::milliseconds pause) {
            return {.body = std::move(body), .pieces = pieces, .pause = pause};
        }
    };
    // Certificate and key files (PEM) for HTTPS.
    struct Tls {
        std::string certFile;
        std::string keyFile;
    };

    TestHttpServer();
    explicit TestHttpServer(const Tls& tls);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Paths without a reply get a 404 with an HTML body.
    void Serve(const std::string& path, Reply reply);
    // "http://127.0.0.1:port" or "https://..."
    std::string Url() const;
    int Requests(const std::string& path) const;
    // Blocks until a request for path has come in; false when none came within the limit.
    bool WaitForRequest(const std::string& path,
                        std::chrono::seconds limit = std::chrono::seconds(10)) const;

  private:
    struct TlsContext;
    class Connection;

    void Start();
    void AcceptLoop();
    void Answer(Connection& connection);
    Reply ReplyFor(const std::string& path);
    // Waits for the pause; false when the server is stopping.
    bool Pause(std::chrono::milliseconds pause);

    std::unique_ptr<TlsContext> tls_;
    int port_ = 0;  // filled while the listener is bound, so declared before it
    int listener_ = -1;
    mutable std::mutex mutex_;
    mutable std::condition_variable requestArrived_;
    std::condition_variable stopRequested_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> requests_;
    bool stopping_ = false;
    int active_ = -1;  // the connection being answered, shut down to end a stall
    std::thread thread_;
};

// An http address on 127.0.0.1 where nothing listens, so every connection is refused. The port
// stays bound (without listening) while this object lives.
class RefusingAddress {
  public:
    RefusingAddress();
    ~RefusingAddress();
    RefusingAddress(const RefusingAddress&) = delete;
    RefusingAddress& operator=(const RefusingAddress&) = delete;

    std::string Url() const;

  private:
    int port_ = 0;
    int socket_ = -1;
};
