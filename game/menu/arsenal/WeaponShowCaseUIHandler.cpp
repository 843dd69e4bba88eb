/*
 * Fills the stack and picks the starting model once, in start. An empty list or an unset first
 * entry ends start early, with nothing moved or selected.
 */
#include "game/menu/arsenal/WeaponShowCaseUIHandler.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

namespace rg {

void WeaponShowCaseUIHandler::start() {
    // Pushing in list order leaves the last model on top, while the first is selected.
    for (const Ref<GameObject>& gun : allGuns) inGunStack.push(gun);
    if (allGuns.empty() || !allGuns.front()) return;
    GameObject& first = *allGuns.front();
    if (const Transform* centre = centrePoint.get()) first.transform().setPosition(centre->position());
    currentlySelectedGun = first;
}

std::string WeaponShowCaseUIHandler::describe() const {
    return fmt::format("selected=\"{}\" stacked={}", currentlySelectedGun ? currentlySelectedGun->name() : "",
                       inGunStack.size());
}

}  // namespace rg
