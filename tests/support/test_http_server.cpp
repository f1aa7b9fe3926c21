/*
 * Serves scripted HTTP or HTTPS answers on a loopback port for tests. The constructor binds the
 * listener first, and Start begins a thread running AcceptLoop, which takes one connection at a
 * time and wraps it in a Connection, with TLS when a context was loaded. Answer reads the request
 * head, takes the path, gets a copy of the scripted Reply from ReplyFor, which also counts the
 * request and wakes WaitForRequest, and writes the head and body as the reply's framing, pieces,
 * pause and stall say. mutex_ guards replies_, requests_, stopping_ and active_ between the test
 * thread and the accept thread. The destructor stops the loop through shutdown calls and
 * stopRequested_, then joins the thread.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace {

// A TCP socket bound to 127.0.0.1 on a free port.
int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed address leaves port 0, so bind picks a free port and getsockname reads back which
    // one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("test server: cannot bind 127.0.0.1");
    }
    // Handed back through the reference in host byte order, before the caller stores the returned
    // descriptor.
    port = ntohs(address.sin_port);
    return fd;
}

// Any status without a phrase here still gets a well-formed status line, such as "HTTP/1.1 418
// Status".
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool IsChunked(const TestHttpServer::Reply& reply) {
    using Framing = TestHttpServer::Reply::Framing;
    return reply.framing == Framing::Chunks || reply.framing == Framing::ChunksWithoutTheLast;
}

std::string Head(const TestHttpServer::Reply& reply) {
    // A non-negative announcedLength overrides the real size: CutShort("abc", 10) announces 10
    // bytes, sends 3, and the connection then closes.
    const long long length = reply.announcedLength >= 0 ? reply.announcedLength
                                                        : static_cast<long long>(reply.body.size());
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nConnection: close\r\n";
    // Only Length framing sends Content-Length; Close framing sends neither header, so the client
    // can find the body's end only at the close.
    if (reply.framing == TestHttpServer::Reply::Framing::Length) {
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    if (IsChunked(reply)) head += "Transfer-Encoding: chunked\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    if (!reply.contentEncoding.empty()) {
        head += "Content-Encoding: " + reply.contentEncoding + "\r\n";
    }
    return head + "\r\n";
}

// The piece as it goes out: as it is, or framed as a chunk.
std::string Framed(const TestHttpServer::Reply& reply, const std::string& piece) {
    if (!IsChunked(reply)) return piece;
    // Chunk sizes are hexadecimal: a 26-byte piece goes out as "1a\r\n", the piece, then "\r\n".
    // Twenty bytes hold 16 hex digits, CRLF and the terminator.
    char size[20];
    std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
    return size + piece + "\r\n";
}

// flush Z_FINISH ends the stream; Z_SYNC_FLUSH leaves it open after the bytes.
std::string Gzip(const std::string& bytes, int flush) {
    z_stream stream{};
    // 15 window bits, and 16 more for the gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("test server: cannot start gzip");
    }
    // deflateBound is the most the whole input can compress to, so a single deflate call has room
    // for all output, and total_out then trims the rest.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, flush);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // A finished stream must report Z_STREAM_END; a sync flush leaves the stream open and reports
    // Z_OK.
    if (result != (flush == Z_FINISH ? Z_STREAM_END : Z_OK)) {
        throw std::runtime_error("test server: gzip failed");
    }
    return packed;
}

}  // namespace

// Owns an SSL_CTX holding the certificate chain and key. tls_ is built before listener_, so a bad
// certificate throws before any port is bound.
struct TestHttpServer::TlsContext {
    explicit TlsContext(const Tls& files) : context(SSL_CTX_new(TLS_server_method())) {
        if (!context || SSL_CTX_use_certificate_chain_file(context, files.certFile.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, files.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw std::runtime_error("test server: cannot load the certificate");
        }
    }
    ~TlsContext() { SSL_CTX_free(context); }
    SSL_CTX* context;
};

// One accepted connection, plain or inside TLS.
class TestHttpServer::Connection {
  public:
    // With no context the connection is plain. The TLS handshake runs here, on the accept thread,
    // and blocks until it ends.
    Connection(int fd, TlsContext* tls) : fd_(fd) {
        if (!tls) return;
        ssl_ = SSL_new(tls->context);
        SSL_set_fd(ssl_, fd_);
        // A client that does not trust us ends the handshake: the connection is then dead.
        if (SSL_accept(ssl_) != 1) dead_ = true;
    }
    // A close notify is sent only over a live session; the descriptor is always closed here, so
    // the Connection owns it.
    ~Connection() {
        if (ssl_) {
            if (!dead_) SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Alive() const { return !dead_; }

    // Bytes read, 0 when the peer closed or the connection failed.
    int Read(char* buffer, int size) {
        // Any non-positive result marks the connection dead, which ends both read loops in Answer.
        const int got =
            ssl_ ? SSL_read(ssl_, buffer, size) : static_cast<int>(::recv(fd_, buffer, size, 0));
        if (got <= 0) dead_ = true;
        return got > 0 ? got : 0;
    }

    void Write(const std::string& bytes) {
        // A short write is not retried; it marks the connection dead, and later writes do nothing.
        if (bytes.empty() || dead_) return;
        const int size = static_cast<int>(bytes.size());
        const int sent =
            ssl_ ? SSL_write(ssl_, bytes.data(), size)
                 : static_cast<int>(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent != size) dead_ = true;
    }

  private:
    int fd_;
    SSL* ssl_ = nullptr;
    bool dead_ = false;
};

TestHttpServer::TestHttpServer() : listener_(BindLoopback(port_)) {
    Start();
}

TestHttpServer::TestHttpServer(const Tls& tls)
    : tls_(std::make_unique<TlsContext>(tls)), listener_(BindLoopback(port_)) {
    Start();
}

// The backlog lets clients queue while the single thread answers one connection.
void TestHttpServer::Start() {
    // A client that hangs up mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    ::listen(listener_, 16);
    thread_ = std::thread([this] { AcceptLoop(); });
}

// The flag and both shutdowns happen under the lock, so AcceptLoop either sees stopping_ or has
// already published active_ to be shut down. The listener is closed only after the join, when no
// thread can still use it.
TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Wakes the blocked accept and any read of a stalled answer.
        ::shutdown(listener_, SHUT_RDWR);
        if (active_ >= 0) ::shutdown(active_, SHUT_RDWR);
    }
    stopRequested_.notify_all();
    thread_.join();
    ::close(listener_);
}

void TestHttpServer::Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier reply for the path; the next request for it gets this one.
    replies_[path] = std::move(reply);
}

std::string TestHttpServer::Url() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

int TestHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

bool TestHttpServer::WaitForRequest(const std::string& path, std::chrono::seconds limit) const {
    std::unique_lock lock(mutex_);
    // Returns at once if the path was already requested, since the predicate is checked before
    // waiting.
    return requestArrived_.wait_for(lock, limit, [&] { return requests_.count(path) > 0; });
}

void TestHttpServer::AcceptLoop() {
    for (;;) {
        // Descriptors that fail to accept are retried unless the server is stopping.
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                if (fd >= 0) ::close(fd);
                return;
            }
            // Published before answering, so the destructor can shut down a stalled answer.
            active_ = fd;
        }
        if (fd < 0) continue;
        {
            Connection connection(fd, tls_.get());
            Answer(connection);
            // This guard is destroyed before the connection, so active_ is cleared before the
            // descriptor is closed and the destructor never shuts down a closed or reused number.
            std::lock_guard lock(mutex_);
            active_ = -1;
        }
    }
}

void TestHttpServer::Answer(Connection& connection) {
    std::string request;
    char buffer[4096];
    while (connection.Alive() && request.find("\r\n\r\n") == std::string::npos) {
        // Read returns 0 once the connection dies, so nothing is appended and the loop ends on
        // Alive.
        request.append(buffer, connection.Read(buffer, sizeof(buffer)));
    }
    if (!connection.Alive()) return;
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    // The path is the text between the first two spaces, query included, and must match a key
    // given to Serve exactly.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const Reply reply = ReplyFor(path);

    connection.Write(Head(reply));
    if (!reply.stall) {
        // Pieces are the ceiling size: 9 bytes in 4 pieces gives pieces of 3, so only 3 pieces go
        // out. An empty body sends no piece at all.
        const std::size_t pieces = static_cast<std::size_t>(std::max(reply.pieces, 1));
        const std::size_t size = (reply.body.size() + pieces - 1) / pieces;
        for (std::size_t at = 0; at < reply.body.size(); at += size) {
            // Stopping during a pause abandons the rest of the body.
            if (at > 0 && !Pause(reply.pause)) return;
            connection.Write(Framed(reply, reply.body.substr(at, size)));
        }
        // ChunksWithoutTheLast leaves out this terminating chunk.
        if (reply.framing == Reply::Framing::Chunks) connection.Write("0\r\n\r\n");
        return;
    }
    // The head already announced the whole body. Reading until the client hangs up, or the
    // destructor shuts the socket down, keeps the answer stalled.
    connection.Write(reply.body.substr(0, reply.body.size() / 2));
    while (connection.Read(buffer, sizeof(buffer)) > 0) {
    }
}

TestHttpServer::Reply TestHttpServer::ReplyFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so paths answered with 404 are counted too; the reply is returned
    // by copy and used after the lock is released.
    ++requests_[path];
    requestArrived_.notify_all();
    const auto found = replies_.find(path);
    if (found != replies_.end()) return found->second;
    return Reply::Status(404, "<html><body><h1>Not Found</h1></body></html>");
}

bool TestHttpServer::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex_);
    // True after the whole wait, false as soon as stopping_ is set; a zero pause returns true at
    // once unless stopping.
    return !stopRequested_.wait_for(lock, pause, [&] { return stopping_; });
}

TestHttpServer::Reply TestHttpServer::Reply::Gzipped(const std::string& body) {
    return Encoded("gzip", Gzip(body, Z_FINISH));
}

TestHttpServer::Reply TestHttpServer::Reply::GzipCutAfter(const std::string& start) {
    // The sync flush makes the bytes so far decodable, with no end of stream or trailer; Close
    // framing leaves the end to the closed connection.
    Reply reply = Encoded("gzip", Gzip(start, Z_SYNC_FLUSH));
    reply.framing = Framing::Close;
    return reply;
}

// The port is bound but never listened on, so it stays reserved while nothing accepts on it.
RefusingAddress::RefusingAddress() : socket_(BindLoopback(port_)) {}

RefusingAddress::~RefusingAddress() {
    ::close(socket_);
}

std::string RefusingAddress::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}
