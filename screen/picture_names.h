// The picture-name file "mps.txt": lines of a picture name, a colon and the picture's hash texts.
#pragma once

#include <optional>
#include <string>

#include "ui/cstring.h"

// Reads line lineNumber (from 1) of the named file beside the program into line; true when it
// exists and contains text. The file is kept in memory and read again when it changes on disk;
// a file above 64 MiB counts as missing. Safe to call from several threads.
bool ReadMatchingLine(const char* fileName, int lineNumber, const char* text, ui::CString& line);

// The name before the first colon of the first line of "mps.txt" that holds both the hash text
// and a colon. With stopAtLineWithoutHash the search ends at the first line without "0x". The
// file is looked at once per call.
std::optional<std::string> FindPictureName(const std::string& hashText, bool stopAtLineWithoutHash);
