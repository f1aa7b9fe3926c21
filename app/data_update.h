// The knowledge-file refresh as the main dialog starts it: the files beside the program and the
// server that the settings name.
#pragma once

#include <optional>
#include <string>

#include "solver/data_refresh.h"

// The setting "ServerUrl:" of section "UPDATE", or the built-in address when it is missing.
std::string ServerUrlSetting();

// The job's files and server, without its callbacks; none when the program's folder is unknown,
// since the files would then land somewhere else.
std::optional<RefreshJob> DataFileUpdateJob();
