/*
 * Sets up and reads back the knowledge files of a run. The shipped files are read first and then
 * served as the newer version by a local server. The program folder is written with the older
 * version, half the question records and a settings file pointing at that server's URL. Once the
 * refresh has run, ReadLocalKnowledge reports the version and record count left on disk.
 */
#include "sim/host/knowledge_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "solver/data_refresh.h"

namespace {

// A question record is two lines: the picture's keys, then the point.
constexpr int kLinesPerRecord = 2;

// Nothing when the file cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Read in binary mode, so the bytes are kept exactly.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Closed before the check, so a failure of the final flush also counts as a failed write.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

int LineCount(const std::string& text) {
    int lines = 0;
    // Counts newline characters; a last line without one is not counted.
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

// The first `records` records of a question file.
std::string FirstRecords(const std::string& text, int records) {
    // Steps past records * 2 newlines. If the text runs out first, end becomes npos and the whole
    // text is kept; 0 records gives an empty string.
    size_t end = 0;
    for (int line = 0; line < records * kLinesPerRecord && end != std::string::npos; ++line) {
        end = text.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    return text.substr(0, end);
}

std::string ServerPath(const std::string& url) {
    // Drops everything before "/appdata/", leaving the path the server answers on.
    return url.substr(url.find("/appdata/"));
}

}  // namespace

std::optional<ShippedKnowledge> ReadShippedKnowledge(const std::filesystem::path& dataFolder) {
    ShippedKnowledge shipped;
    // Each file name is paired with the member it fills; reading stops at the first file that
    // cannot be read.
    for (auto [name, text] : {std::pair{"questions.txt", &shipped.questions},
                              std::pair{"mps.txt", &shipped.pictures}}) {
        std::optional<std::string> read = ReadFile(dataFolder / name);
        if (!read) {
            std::fprintf(stderr, "cannot read %s\n", (dataFolder / name).string().c_str());
            return std::nullopt;
        }
        *text = std::move(*read);
    }
    return shipped;
}

KnowledgeServer::KnowledgeServer(const ShippedKnowledge& shipped) {
    // The refresh URLs are derived from the server's own URL, so the served paths are the ones the
    // refresh asks for.
    const RefreshUrls urls = RefreshUrlsAt(m_http.Url());
    m_http.Serve(ServerPath(urls.version), TestHttpServer::Reply::Ok(kNewerVersion));
    m_http.Serve(ServerPath(urls.questions), TestHttpServer::Reply::Ok(shipped.questions));
    m_http.Serve(ServerPath(urls.pictures), TestHttpServer::Reply::Ok(shipped.pictures));
}

bool PrepareProgramFolder(const std::filesystem::path& folder, const ShippedKnowledge& shipped,
                          const std::string& serverUrl) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return false;
    }
    const RefreshFiles files = RefreshFilesIn(folder.string() + "/");
    // Any earlier newer-version file is removed; the error_code overload does not throw when the
    // file is absent.
    std::filesystem::remove(files.newVersion, error);
    // Halving rounds down: 7 records on file write 3.
    const int records = LineCount(shipped.questions) / kLinesPerRecord;
    // The writes stop at the first failure, so later files are left unwritten.
    return WriteFile(files.currentVersion, kOlderVersion) &&
           WriteFile(files.questions, FirstRecords(shipped.questions, records / 2)) &&
           WriteFile(files.pictures, shipped.pictures) &&
           WriteFile(folder / "Wenmark.ini", std::string("[") + kServerUrlSection + "]\r\n" +
                                                 kServerUrlKey + "=" + serverUrl + "\r\n");
}

LocalKnowledge ReadLocalKnowledge(const std::filesystem::path& folder) {
    const RefreshFiles files = RefreshFilesIn(folder.string() + "/");
    // A missing file reads as empty, giving version "" and 0 records.
    return {ReadFile(files.currentVersion).value_or(""),
            LineCount(ReadFile(files.questions).value_or("")) / kLinesPerRecord};
}
