// Where the face tests put the pictures of the companion they draw: the folder that
// QUORLE_FACE_PNG_DIR names, so that the README's pictures can be drawn again, or else the
// test's own temporary folder.
#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

inline std::string FacePicturePath(const TempDir& temp, const std::string& name) {
    const char* kept = std::getenv("QUORLE_FACE_PNG_DIR");
    return kept ? std::string(kept) + "/" + name : temp.File(name);
}
