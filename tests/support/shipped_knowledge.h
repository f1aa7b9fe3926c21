// The knowledge files the program ships with, written for the default flow by
// tools/knowledge_gen: the program placed in a folder beside them, and their contents.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

inline std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// One of the shipped files, whole.
inline std::string ShippedFile(const std::string& name) {
    return ReadText(std::string(QUORLE_DATA_DIR) + "/" + name);
}
