/*
 * Counts each entering collider tagged "Dino" and reports it to the engine's GameManager; the
 * count rises even when there is no manager.
 */
#include "game/mission/TrainHealth.h"

#include "engine/physics/Collider.h"
#include "game/mission/GameManager.h"

namespace rg {

void TrainHealth::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Dino")) return;
    ++contacts_;
    if (GameManager* game = GameManager::instance(gameObject().engine())) game->DamagTaking();
}

std::string TrainHealth::describe() const {
    return "contacts=" + std::to_string(contacts_);
}

}  // namespace rg
