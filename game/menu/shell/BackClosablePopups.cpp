/*
 * Keeps pop-ups in the order they were added and, on request, searches from the last one back for
 * one to close.
 */
#include "game/menu/shell/BackClosablePopups.h"

#include "engine/core/GameObject.h"

namespace rg {

void BackClosablePopups::add(GameObject& popup, std::function<void()> close) {
    popups_.push_back({popup, std::move(close)});
}

bool BackClosablePopups::closeTopmost() {
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        const GameObject* popup = it->popup.get();
        // Hidden or destroyed pop-ups are passed over but stay listed, so one registration serves
        // each later opening.
        if (!popup || !popup->activeInHierarchy()) continue;
        if (it->close) it->close();
        return true;
    }
    return false;
}

}  // namespace rg
