/*
 * Builds the refresh job for the knowledge files from the program's directory and the server
 * address in the settings; callers add the callbacks.
 */
#include "app/data_update.h"

#include "app/config.h"
#include "toolkit/program_directory.h"

std::string ServerUrlSetting() {
    return CConfig().GetString(kServerUrlSection, kServerUrlKey, kDefaultServerUrl);
}

std::optional<RefreshJob> DataFileUpdateJob() {
    const std::optional<std::string> directory = GetProgramDirectory();
    // An empty directory string is treated like an unknown one.
    if (!directory || directory->empty()) return std::nullopt;
    RefreshJob job;
    job.files = RefreshFilesIn(*directory);
    job.serverUrl = ServerUrlSetting();
    return job;
}
