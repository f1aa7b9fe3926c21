// The knowledge files of a run: the program's folder starts with an older version of them, and
// a local server offers the newer one (the shipped files) at the paths the refresh asks for.
#pragma once

#include <filesystem>
#include <string>

#include "support/test_http_server.h"

inline constexpr char kOlderVersion[] = "1.0";
inline constexpr char kNewerVersion[] = "2.0";

// The newer files, on 127.0.0.1 at a port chosen by the system, until the object goes.
class KnowledgeServer {
  public:
    explicit KnowledgeServer(const std::filesystem::path& dataFolder);

    std::string Url() const { return m_http.Url(); }
    int QuestionRecords() const { return m_questionRecords; }

  private:
    TestHttpServer m_http;
    int m_questionRecords = 0;
};

// Writes the older files beside the program (version 1.0 and the first half of the question
// records) and a settings file that names the server. False, after a message, on a failed write.
bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::filesystem::path& dataFolder, const std::string& serverUrl);

// What the refresh left: the local version and the number of question records on the disk.
struct LocalKnowledge {
    std::string version;
    int questionRecords = 0;
};
LocalKnowledge ReadLocalKnowledge(const std::filesystem::path& folder);
