#include "sim/host/knowledge_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "solver/data_refresh.h"

namespace {

// A question record is two lines: the picture's keys, then the point.
constexpr int kLinesPerRecord = 2;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

int LineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

// The first `records` records of a question file.
std::string FirstRecords(const std::string& text, int records) {
    size_t end = 0;
    for (int line = 0; line < records * kLinesPerRecord && end != std::string::npos; ++line) {
        end = text.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    return text.substr(0, end);
}

std::string ServerPath(const std::string& url) {
    return url.substr(url.find("/appdata/"));
}

}  // namespace

KnowledgeServer::KnowledgeServer(const std::filesystem::path& dataFolder) {
    const std::string questions = ReadFile(dataFolder / "questions.txt");
    m_questionRecords = LineCount(questions) / kLinesPerRecord;
    const RefreshUrls urls = RefreshUrlsAt(m_http.Url());
    m_http.Serve(ServerPath(urls.version), TestHttpServer::Reply::Ok(kNewerVersion));
    m_http.Serve(ServerPath(urls.questions), TestHttpServer::Reply::Ok(questions));
    m_http.Serve(ServerPath(urls.pictures),
                 TestHttpServer::Reply::Ok(ReadFile(dataFolder / "mps.txt")));
}

bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::filesystem::path& dataFolder, const std::string& serverUrl) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return false;
    }
    const RefreshFiles files = RefreshFilesIn(folder.string() + "/");
    std::filesystem::remove(files.newVersion, error);
    const std::string questions = ReadFile(dataFolder / "questions.txt");
    const int records = LineCount(questions) / kLinesPerRecord;
    return WriteFile(files.currentVersion, kOlderVersion) &&
           WriteFile(files.questions, FirstRecords(questions, records / 2)) &&
           WriteFile(files.pictures, ReadFile(dataFolder / "mps.txt")) &&
           WriteFile(folder / "Wenmark.ini", std::string("[") + kServerUrlSection + "]\r\n" +
                                                 kServerUrlKey + "=" + serverUrl + "\r\n");
}

LocalKnowledge ReadLocalKnowledge(const std::filesystem::path& folder) {
    const RefreshFiles files = RefreshFilesIn(folder.string() + "/");
    return {ReadFile(files.currentVersion), LineCount(ReadFile(files.questions)) / kLinesPerRecord};
}
