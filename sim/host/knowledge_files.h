// The knowledge files of a run: the program's folder starts with an older version of them, and
// a local server offers the newer one (the shipped files) at the paths the refresh asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/test_http_server.h"

inline constexpr char kOlderVersion[] = "1.0";
inline constexpr char kNewerVersion[] = "2.0";

// The knowledge files shipped beside the sources.
struct ShippedKnowledge {
    std::string questions;
    std::string pictures;
};
// Nothing, after a line on stderr saying which, when a file cannot be read.
std::optional<ShippedKnowledge> ReadShippedKnowledge(const std::filesystem::path& dataFolder);

// The shipped files as the newer version, on 127.0.0.1 at a port chosen by the system, until
// the object goes.
class KnowledgeServer {
  public:
    explicit KnowledgeServer(const ShippedKnowledge& shipped);

    std::string Url() const { return m_http.Url(); }

  private:
    TestHttpServer m_http;
};

// Writes the older files beside the program (version 1.0 and the first half of the question
// records) and a settings file that names the server. False, after a message, on a failed write.
bool PrepareProgramFolder(const std::filesystem::path& folder, const ShippedKnowledge& shipped,
                          const std::string& serverUrl);

// What the refresh left: the local version and the number of question records on the disk.
struct LocalKnowledge {
    std::string version;
    int questionRecords = 0;
};
LocalKnowledge ReadLocalKnowledge(const std::filesystem::path& folder);
