// The start sound and the options dialog's test of it.
#pragma once

// Plays the sound file without waiting: an absolute path as it is, any other name from the
// program's folder. A missing file sounds the system's default sound. False, and nothing
// played, for an empty name or a path too long to open.
bool PlaySoundFile(const char* file);
