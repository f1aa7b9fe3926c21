// The developer debug log "DebugLog.txt" beside the program.
#pragma once

// Appends one printf-style line (at most 65,535 characters). The first line written to a log in
// this process starts it afresh. Nothing is written when the program's directory is unknown or
// the file cannot be opened.
void AppendDebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
