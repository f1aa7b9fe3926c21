// The picture-name file "mps.txt": lines of a picture name, a colon and the picture's hash texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/cstring.h"

// Larger files are no picture-name file: one of many thousand pictures is a few hundred
// kilobytes. Only the file's bytes are held, so this is also about what it costs in memory.
constexpr long long kMaxPictureNameFileBytes = 4LL * 1024 * 1024;

// Takes the next line off the front of text: a line ends at a line feed, and a carriage return
// before it is not part of the line.
std::string_view TakePictureNameLine(std::string_view& text);

// Reads line lineNumber (from 1) of the named file beside the program into line; true when it
// exists and contains text. The file is kept in memory and read again when it changes on disk;
// a file above kMaxPictureNameFileBytes counts as missing. Safe to call from several threads.
bool ReadMatchingLine(const char* fileName, int lineNumber, const char* text, ui::CString& line);

// The name before the first colon of the first line of "mps.txt" that holds both the hash text
// and a colon. With stopAtLineWithoutHash the search ends at the first line without "0x". The
// file is looked at once per call.
std::optional<std::string> FindPictureName(const std::string& hashText, bool stopAtLineWithoutHash);
