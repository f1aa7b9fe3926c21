// Private-profile (ini) files. Sections and keys match without case; spaces around names, '='
// and values are trimmed; the file's other lines are kept byte for byte. A file that is written
// the first time reads, for example:
//     [SPEED]\r\nPlaySpeed:=2\r\n\r\n[GENERAL]\r\nAlwaysHint:=1\r\n
// New lines end in CRLF; files with LF line ends read the same. A write goes through a temporary
// file beside the ini file and a rename, so a failed write leaves the old file as it was.
// Not supported (the program never uses them): listing sections or keys with a null section or
// key, and deleting with a null key or value.
#pragma once

#include "win/types.h"

namespace win {

// The key's value as a decimal integer: an optional '-' and the digits up to the first other
// character (0 when there are none); the default when the file, section or key is missing.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// Copies the value (or the default) cut to size - 1 characters and returns the count copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName);
// Creates the file and the section when missing. FALSE when the file cannot be replaced or when
// a name or the value cannot be stored on one line (a line break, a ']' in a section or a '=' in
// a key).
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

}  // namespace win
