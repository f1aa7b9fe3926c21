/*
 * Answers GetOpenFileNameA and GetSaveFileNameA without showing a dialog. Each call is recorded
 * with its owner, mode, default extension, initial name, filter and flags, and an installed
 * responder supplies the answer. While the answer is awaited, the owner window is disabled. The
 * chosen path gets the default extension when its file name has none, and it is copied into the
 * caller's buffer only if it fits with its terminator. FileChoosers and SetFileChooserResponder
 * read the recorded calls and replace the responder under the lock.
 */
#include <cstring>

#include "desktop/state.h"
#include "shell/modal_answer.h"
#include "win/shell.h"

namespace {

// The filter is pairs of texts ended by an empty one; recorded with '|' between its texts.
std::string FilterText(win::LPCSTR filter) {
    std::string text;
    // For "Text\0*.txt\0\0" this records "Text|*.txt".
    while (filter && *filter) {
        if (!text.empty()) text += '|';
        text += filter;
        filter += std::strlen(filter) + 1;
    }
    return text;
}

std::string WithDefaultExtension(std::string path, const std::string& extension) {
    std::size_t name = path.find_last_of("\\/");
    name = name == std::string::npos ? 0 : name + 1;
    // Only the last path component is checked for a dot, so "dir.v\\name" still becomes
    // "dir.v\\name.ext".
    if (!extension.empty() && path.find('.', name) == std::string::npos) path += "." + extension;
    return path;
}

win::BOOL RunChooser(win::OPENFILENAMEA* chooser, bool open) {
    using namespace desktop::detail;
    if (!chooser || !chooser->lpstrFile || chooser->nMaxFile == 0) return win::FALSE;
    desktop::FileChooserCall call;
    call.owner = chooser->hwndOwner;
    call.open = open;
    call.defaultExtension = chooser->lpstrDefExt ? chooser->lpstrDefExt : "";
    // strnlen keeps the read within nMaxFile bytes even when the caller's buffer has no
    // terminator.
    call.initialName.assign(chooser->lpstrFile, strnlen(chooser->lpstrFile, chooser->nMaxFile));
    call.filter = FilterText(chooser->lpstrFilter);
    call.flags = chooser->Flags;
    std::function<desktop::FileChooserAnswer(const desktop::FileChooserCall&)> responder;
    {
        auto lock = Lock();
        S().shell.fileChoosers.push_back(call);
        // The responder is copied under the lock and called after it is released, so it runs
        // without the lock held.
        responder = S().shell.fileChooserResponder;
    }
    shell::DisabledOwner disabled(chooser->hwndOwner);
    // With no responder installed, a default-constructed answer is used.
    desktop::FileChooserAnswer answer = responder ? responder(call) : desktop::FileChooserAnswer{};
    if (!shell::WaitForAnswer(answer.afterMs) || !answer.path) return win::FALSE;
    const std::string path = WithDefaultExtension(*answer.path, call.defaultExtension);
    // The path must fit together with its NUL; otherwise FALSE is returned and the buffer is left
    // as it was.
    if (path.size() >= chooser->nMaxFile) return win::FALSE;
    std::memcpy(chooser->lpstrFile, path.c_str(), path.size() + 1);
    return win::TRUE;
}

}  // namespace

namespace win {

BOOL GetOpenFileNameA(OPENFILENAMEA* chooser) {
    return RunChooser(chooser, true);
}

BOOL GetSaveFileNameA(OPENFILENAMEA* chooser) {
    return RunChooser(chooser, false);
}

}  // namespace win

namespace desktop {

std::vector<FileChooserCall> FileChoosers() {
    auto lock = detail::Lock();
    return detail::S().shell.fileChoosers;
}

void SetFileChooserResponder(std::function<FileChooserAnswer(const FileChooserCall&)> responder) {
    auto lock = detail::Lock();
    detail::S().shell.fileChooserResponder = std::move(responder);
}

}  // namespace desktop
