/*
 * Records each message box call in the shared desktop state and answers it through a scripted
 * responder, or with IDOK when none is set, after disabling the owner for the wait.
 */
#include "desktop/state.h"
#include "shell/modal_answer.h"
#include "win/shell.h"

namespace win {

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace desktop::detail;
    desktop::MessageBoxCall call{owner, text ? text : "", caption ? caption : "", type};
    std::function<desktop::MessageBoxAnswer(const desktop::MessageBoxCall&)> responder;
    {
        auto lock = Lock();
        State& state = S();
        state.messageBoxes.push_back(call);
        // Copied under the lock, so the responder runs without holding it.
        responder = state.messageBoxResponder;
    }
    shell::DisabledOwner disabled(owner);
    desktop::MessageBoxAnswer answer =
        responder ? responder(call) : desktop::MessageBoxAnswer(IDOK);
    // A wait that ends without an answer returns 0 instead of the scripted result.
    return shell::WaitForAnswer(answer.afterMs) ? answer.result : 0;
}

}  // namespace win

namespace desktop {

std::vector<MessageBoxCall> MessageBoxes() {
    auto lock = detail::Lock();
    return detail::S().messageBoxes;
}

void SetMessageBoxResponder(std::function<MessageBoxAnswer(const MessageBoxCall&)> responder) {
    auto lock = detail::Lock();
    detail::S().messageBoxResponder = std::move(responder);
}

}  // namespace desktop
