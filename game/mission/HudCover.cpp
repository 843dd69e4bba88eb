/*
 * Looks at the covers in each late update and switches the HUD object to match, with hidden_
 * recording a switch-off of its own.
 */
#include "game/mission/HudCover.h"

#include "engine/core/GameObject.h"

namespace rg {

bool HudCover::covered() const {
    for (const Ref<GameObject>& cover : covers) {
        if (cover && cover->activeInHierarchy()) return true;
    }
    return false;
}

void HudCover::lateUpdate() {
    if (!hud) return;
    const bool cover = covered();
    // A HUD switched on by other code under a cover goes off again here.
    if (cover && hud->activeSelf()) {
        hud->setActive(false);
        hidden_ = true;
    } else if (!cover && hidden_) {
        hud->setActive(true);
        hidden_ = false;
    }
}

std::string HudCover::describe() const {
    return std::string("covered=") + (covered() ? "true" : "false") + " hidden=" + (hidden_ ? "true" : "false");
}

}  // namespace rg
