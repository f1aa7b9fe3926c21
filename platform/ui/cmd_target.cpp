/*
 * Finds a message's handler by searching the target's own message map and then each base map in
 * turn, and dispatches commands through the matching entry's thunk.
 */
#include "ui/message_map.h"

namespace ui {

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {{0, 0, 0, 0, nullptr}};
    static constexpr MessageMap kMap{nullptr, kEntries};
    return &kMap;
}

const MessageMapEntry* CCmdTarget::FindEntry(win::UINT message, win::UINT code,
                                             win::UINT id) const {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        // An entry table ends at the first entry whose thunk is null, as the root map's single
        // entry does. For WM_COMMAND the notification code must also match and the id must lie
        // within firstId..lastId, both ends included.
        for (const MessageMapEntry* entry = map->entries; entry->thunk; ++entry) {
            if (entry->message != message) continue;
            if (message == win::WM_COMMAND &&
                (entry->code != code || id < entry->firstId || id > entry->lastId))
                continue;
            return entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(win::UINT id, int code) {
    const MessageMapEntry* entry = FindEntry(win::WM_COMMAND, static_cast<win::UINT>(code), id);
    if (!entry) return false;
    entry->thunk(this, win::MAKEWPARAM(static_cast<int>(id), code), 0);
    return true;
}

}  // namespace ui
