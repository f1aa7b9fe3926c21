/*
 * Keeps the top-level list consistent with the topmost and ownership rules. KeepOwnedAboveOwners
 * first spreads the topmost style down owner chains, then stably splits the list so the topmost
 * band leads. After that it keeps moving any owned window found below its owner to just above that
 * owner, until nothing moves. LeaveTopmostBand clears the topmost style up a window's owner chain
 * and down through every top-level window it owns.
 */
#include "desktop/z_order.h"

#include <algorithm>

#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

bool OwnedByTopmost(const State& state, const Window& window) {
    // The walk ends at the first owner handle that names no live window other than the desktop.
    for (const Window* owner = FindWindowObject(state, window.owner, false); owner;
         owner = FindWindowObject(state, owner->owner, false)) {
        if (owner->Topmost()) return true;
    }
    return false;
}

void ClearOwnedTopmost(State& state, win::HWND owner) {
    // Only top-level windows are scanned, and the walk recurses into each match to reach the
    // windows that it owns in turn.
    for (win::HWND top : state.topLevel) {
        Window* w = FindWindowObject(state, top, false);
        if (!w || w->owner != owner) continue;
        w->exStyle &= ~win::WS_EX_TOPMOST;
        ClearOwnedTopmost(state, top);
    }
}

}  // namespace

void KeepOwnedAboveOwners(State& state) {
    auto& order = state.topLevel;  // from the top
    for (win::HWND top : order) {
        Window* w = FindWindowObject(state, top, false);
        // The topmost style is spread before partitioning so that windows which just became
        // topmost move into the band.
        if (w && OwnedByTopmost(state, *w)) w->exStyle |= win::WS_EX_TOPMOST;
    }
    // A stable partition keeps the existing order within each band.
    std::stable_partition(order.begin(), order.end(), [&](win::HWND top) {
        const Window* w = FindWindowObject(state, top, false);
        return w && w->Topmost();
    });
    // Ownership has no cycles, so every move settles one window for good.
    for (bool moved = true; moved;) {
        moved = false;
        for (auto at = order.begin(); at != order.end(); ++at) {
            const Window* w = FindWindowObject(state, *at, false);
            if (!w || !w->owner) continue;
            auto owner = std::find(order.begin(), at, w->owner);
            if (owner == at) continue;  // the owner lies below, or is gone
            // The owned window moves to the owner's slot, pushing the owner and the windows
            // between them down one. For example, [A, B, C] with C owned by A becomes [C, A, B].
            // The scan then restarts from the top.
            std::rotate(owner, at, at + 1);
            moved = true;
            break;
        }
    }
}

void LeaveTopmostBand(State& state, win::HWND handle) {
    for (Window* w = FindWindowObject(state, handle, false); w;
         w = FindWindowObject(state, w->owner, false)) {
        w->exStyle &= ~win::WS_EX_TOPMOST;
    }
    ClearOwnedTopmost(state, handle);
}

}  // namespace desktop::detail
