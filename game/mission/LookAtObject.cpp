/*
 * Works out the rotation that faces the target and slerps towards it, so the turn slows as the
 * remaining angle shrinks.
 */
#include "game/mission/LookAtObject.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rg {

void LookAtObject::fixedUpdate() {
    if (!target) return;
    Transform& self = transform();
    const glm::vec3 toward = target->position() - self.position();
    if (glm::dot(toward, toward) < 1e-12f) return;
    const glm::quat wanted = Transform::lookRotation(toward);
    // With damping 6, a deltaTime of 0.02 s covers 12% of what is left.
    self.setRotation(
        Transform::slerp(self.rotation(), wanted, Time::of(gameObject().engine()).deltaTime() * damping));
}

std::string LookAtObject::describe() const {
    return "target=" + (target ? target->gameObject().name() : std::string("none"));
}

}  // namespace rg
