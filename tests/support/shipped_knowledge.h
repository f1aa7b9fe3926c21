// The program placed in a folder beside the knowledge files it ships with.
#pragma once

#include <filesystem>

#include "desktop/desktop.h"
#include "tests/support/temp_dir.h"

// Copies questions.txt and mps.txt into the folder and makes it the program's. Call it on a
// fresh desktop: resetting the desktop forgets where the program lies.
inline void PlaceProgramWithShippedKnowledge(const TempDir& folder) {
    for (const char* file : {"mps.txt", "questions.txt"})
        std::filesystem::copy_file(std::filesystem::path(QUORLE_DATA_DIR) / file,
                                   folder.File(file));
    desktop::SetModulePath(folder.File("Tandry.exe"));
}
