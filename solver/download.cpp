#include "solver/download.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "solver/content_decoder.h"
#include "toolkit/file_open.h"

namespace {

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// How long a stalled transfer may go unwatched before the cancel flag is looked at again.
constexpr int kCancelCheckMs = 100;

struct Transfer {
    CURL* curl;
    std::FILE* file;
    long long maxBytes;
    long long written = 0;  // decoded bytes
    // Made from the headers of the answer whose body comes, not of a redirect before it.
    std::optional<ContentDecoder> decoder{};
};

// The codings of the last answer, as one list when it names them in several headers.
std::string ContentEncoding(CURL* curl) {
    std::string codings;
    curl_header* header = nullptr;
    for (size_t i = 0;
         curl_easy_header(curl, "Content-Encoding", i, CURLH_HEADER, -1, &header) == CURLHE_OK;
         ++i) {
        if (!codings.empty()) codings += ", ";
        codings += header->value;
    }
    return codings;
}

ContentDecoder& DecoderOf(Transfer& transfer) {
    if (!transfer.decoder) transfer.decoder.emplace(ContentEncoding(transfer.curl));
    return *transfer.decoder;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const bool taken = DecoderOf(transfer).Decode({data, bytes}, [&](std::string_view decoded) {
        const auto length = static_cast<long long>(decoded.size());
        if (transfer.written + length > transfer.maxBytes) return false;
        const size_t done = std::fwrite(decoded.data(), 1, decoded.size(), transfer.file);
        transfer.written += static_cast<long long>(done);
        return done == decoded.size();
    });
    // Returning short makes libcurl end the transfer with an error.
    return taken ? bytes : 0;
}

bool IsPlainHttp(const std::string& url) {
    constexpr std::string_view kScheme = "http://";
    return url.size() >= kScheme.size() &&
           std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Runs the transfer, giving up when cancel is set. libcurl's own loop would only look at the
// cancel flag about once a second while a server stalls.
CURLcode RunCancellable(CURL* curl, const std::atomic<bool>& cancel) {
    std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 1;
    while (running && !cancel) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK ||
            (running &&
             curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK)) {
            break;
        }
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

bool Perform(CURL* curl, const std::string& url, Transfer& transfer, const DownloadOptions& options,
             DownloadClock::time_point deadline, const std::atomic<bool>& cancel) {
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - DownloadClock::now());
    if (left <= milliseconds(0)) return false;
    // Proxies and the server must not answer with a copy they kept. Of the codings a body may
    // come in, gzip is the one to ask for.
    std::unique_ptr<curl_slist, ListCleanup> headers(
        curl_slist_append(nullptr, "Cache-Control: no-cache"));
    if (headers) curl_slist_append(headers.get(), "Accept-Encoding: gzip");
    const char* protocols = IsPlainHttp(url) ? "http,https" : "https";

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot time out a worker thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(options.connectTimeout, left).count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedTime.count()));
    // The body comes as it was sent and is decoded in WriteBody.
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

    // A body cut short of its announced length ends in an error here.
    if (RunCancellable(curl, cancel) != CURLE_OK) return false;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Anything else, a part of the file (206) or no content (204) too, is not the file; nor is a
    // coded body whose stream stopped short of its end.
    return status == 200 && DecoderOf(transfer).Ended();
}

}  // namespace

DownloadLibrary::DownloadLibrary() : ready_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

DownloadLibrary::~DownloadLibrary() {
    if (ready_) curl_global_cleanup();
}

bool DownloadToFile(const std::string& url, const std::string& path, long long maxBytes,
                    const DownloadOptions& options, DownloadClock::time_point deadline,
                    const std::atomic<bool>& cancel) {
    if (cancel) return false;
    std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
    if (!curl) return false;
    OpenFile file = OpenPlainFile(path, true);
    if (!file) return false;
    Transfer transfer{curl.get(), file.get(), maxBytes};
    bool complete = Perform(curl.get(), url, transfer, options, deadline, cancel);
    // A write error (a full disk) shows at the latest when the file is closed.
    complete = std::fclose(file.release()) == 0 && complete;
    if (!complete) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return complete;
}
