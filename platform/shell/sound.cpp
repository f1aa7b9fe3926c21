/*
 * Logs each sound request along with whether its name is a regular file on the host and whether
 * the system default would play in its place. The default plays only when no file exists and
 * SND_NODEFAULT is clear, and the call returns TRUE if either holds.
 */
#include <sys/stat.h>

#include "desktop/state.h"
#include "shell/file_io.h"
#include "win/shell.h"

namespace win {

BOOL sndPlaySoundA(LPCSTR soundName, UINT flags) {
    using namespace desktop::detail;
    // A null name stops the sound that plays; none ever plays here.
    if (!soundName) return TRUE;
    desktop::Sound sound;
    sound.name = soundName;
    sound.flags = flags;
    struct stat info {};
    sound.fileExists = !sound.name.empty() &&
                       ::stat(shell::HostPath(sound.name).c_str(), &info) == 0 &&
                       S_ISREG(info.st_mode);
    sound.systemDefault = !sound.fileExists && !(flags & SND_NODEFAULT);
    auto lock = Lock();
    S().shell.sounds.push_back(sound);
    return sound.fileExists || sound.systemDefault ? TRUE : FALSE;
}

}  // namespace win

namespace desktop {

std::vector<Sound> Sounds() {
    auto lock = detail::Lock();
    return detail::S().shell.sounds;
}

}  // namespace desktop
