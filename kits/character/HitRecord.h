// HitRecord: what one hit carries from the gun that fired it to the things it struck.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace rg {

// Where a shot landed on a character. A collider counts as a head when its object, or an object
// between it and the character's root, is named "head" (every model of ours names its head so);
// anything else is the body. See hitTypeOf in HitDelivery.h.
enum class HitType : std::uint8_t { Body, Head };

struct HitRecord {
    glm::vec3 position{0.0f};  // where the shot met the collider, world space
    glm::vec3 normal{0.0f};    // unit surface normal there, facing the shooter
    float damage = 0.0f;       // health points, head multiplier already applied
    Ref<GameObject> attacker;  // the shooter's character root; empty for a shot of nobody's
    Ref<GameObject> target;    // the struck character's root, or the struck object when it is none
    HitType type = HitType::Body;
    // Seconds the struck one should wait before it shows the hit (a flinch): the bullet's flight
    // time. Damage is applied when the record is delivered, at once.
    float reactionDelay = 0.0f;
};

}  // namespace rg
