/*
 * Resolves the sound name against the program's folder and starts playing it without waiting.
 */
#include "app/sound.h"

#include "app/paths.h"
#include "win/win.h"

bool PlaySoundFile(const char* file) {
    if (!file || !*file) return false;
    const ui::CString path = MakeAbsolutePath(GetModuleDir(), file);
    return !path.empty() && win::sndPlaySoundA(path.c_str(), win::SND_ASYNC) != 0;
}
