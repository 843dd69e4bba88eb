#include "game/world/ContactShadowGrounding.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SceneCollector.h"

namespace rg {

namespace {
// The ray starts this far above the feet, so ground a little higher than them (a foot sunk into a
// slope) is found too.
constexpr float kAboveFeet = 0.5f;
}  // namespace

void ContactShadowGrounding::lateUpdate() {
    Engine& engine = gameObject().engine();
    grounded_ = 0;
    if (shadowStyleOf(engine) != ShadowStyle::Contact) return;  // not drawn: nothing to lay
    const PhysicsWorld* world = PhysicsWorld::existing(engine);
    for (ContactShadow* shadow : engine.registry<ContactShadow>()) {
        const glm::vec3 feet = shadow->transform().position();
        const auto hit = world ? world->raycast(feet + glm::vec3(0.0f, kAboveFeet, 0.0f), {0.0f, -1.0f, 0.0f},
                                                kAboveFeet + reach_, ground_)
                               : std::nullopt;
        if (hit && hit->normal.y > 0.0f) {
            shadow->setGround(hit->point, hit->normal);
            ++grounded_;
        } else {
            shadow->clearGround();
        }
    }
}

std::string ContactShadowGrounding::describe() const {
    return fmt::format("reach={:g} grounded={}", reach_, grounded_);
}

}  // namespace rg
