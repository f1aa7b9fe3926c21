#include "desktop/state.h"
#include "win/shell.h"

namespace win {

// Never blocks: the call is recorded and the scripted responder answers.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace desktop::detail;
    desktop::MessageBoxCall call{owner, text ? text : "", caption ? caption : "", type};
    std::function<int(const desktop::MessageBoxCall&)> responder;
    {
        auto lock = Lock();
        State& state = S();
        state.messageBoxes.push_back(call);
        responder = state.messageBoxResponder;
    }
    return responder ? responder(call) : IDOK;
}

}  // namespace win

namespace desktop {

std::vector<MessageBoxCall> MessageBoxes() {
    auto lock = detail::Lock();
    return detail::S().messageBoxes;
}

void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder) {
    auto lock = detail::Lock();
    detail::S().messageBoxResponder = std::move(responder);
}

}  // namespace desktop
