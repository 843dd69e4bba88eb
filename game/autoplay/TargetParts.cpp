/*
 * Answers from a target's components and colliders whether it still stands and which part to aim
 * at. Both part searches accept only solid colliders and measure nothing beyond their bounds.
 */
#include "game/autoplay/TargetParts.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/mission/DinoAI.h"
#include "kits/character/CharacterHealth.h"

namespace rg::targets {

namespace {

float volume(const Bounds& box) {
    const glm::vec3 size = box.size();
    return size.x * size.y * size.z;
}

bool solid(const Collider& collider) {
    return !collider.isTrigger() && collider.isActiveAndEnabled();
}

}  // namespace

bool alive(const GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    // A DinoAI settles the question alone; anything else needs a CharacterHealth, and without one
    // counts as not alive.
    if (const DinoAI* dinosaur = target.getComponent<DinoAI>()) return dinosaur->IsAlive;
    const CharacterHealth* health = target.getComponent<CharacterHealth>();
    return health && !health->isDead() && health->health() > 0.0f;
}

Collider* bodyOf(GameObject& target) {
    Collider* body = nullptr;
    for (Collider* collider : target.getComponentsInChildren<Collider>()) {
        // The strict comparison keeps the first collider found when two have equal volumes.
        if (solid(*collider) && (!body || volume(collider->bounds()) > volume(body->bounds()))) body = collider;
    }
    return body;
}

Collider* headOf(GameObject& target) {
    for (Collider* collider : target.getComponentsInChildren<Collider>()) {
        if (solid(*collider) && collider->gameObject().name() == "head") return collider;
    }
    return nullptr;
}

float radiusOf(const Collider& part) {
    const glm::vec3 size = part.bounds().size();
    // A part of 2 by 1 by 0.6 units gives 0.3.
    return 0.5f * std::min({size.x, size.y, size.z});
}

}  // namespace rg::targets
