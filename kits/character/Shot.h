// Shot: one bullet of any gun of the kit — a ray from where it leaves to where it lands — and what
// it did there.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsQuery.h"
#include "kits/character/HitRecord.h"

namespace rg {

class Engine;
class GameObject;

// What a shot did, for the shooter's feedback: it missed (nothing within range), it struck
// something that takes no hits (a rock, the train), or a character or a hit receiver, in the
// body or the head. None is "no shot": the gun could not fire.
enum class ShotResult : std::uint8_t { None, Miss, Scenery, Body, Head };

struct Shot {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // any length; a zero direction misses
    float range = 0.0f;                     // world units; nothing further away is struck
    float damage = 0.0f;                    // on the body
    float headMultiplier = 1.0f;            // a head hit does damage x this
    float bulletSpeed = 800.0f;             // world units per second, for the hit's reaction delay
    LayerMask mask = kAllLayers;            // colliders off the mask are passed through
    GameObject* shooter = nullptr;  // the shooter's character root: its own colliders never stop the shot
};

struct ShotOutcome {
    ShotResult result = ShotResult::None;
    HitRecord hit;          // what was delivered, when the shot struck something
    glm::vec3 end{0.0f};    // where the shot stopped: the point struck or the end of its range
    float distance = 0.0f;  // from the origin to `end`
};

// Counts the shot (CharacterEvents::shotFired, once), casts it through the engine's physics
// world (triggers ignored) and delivers a HitRecord to the first collider it meets (HitDelivery.h):
// damage x headMultiplier on a head, the shooter as attacker, the struck character (or object)
// as target, the flight time as reaction delay.
ShotOutcome fireShot(Engine& engine, const Shot& shot);

// Where the shot would land, without firing it: the first collider it meets past the shooter's
// own, its distance counted from the shot's origin; nothing when it would miss. Counts nothing.
std::optional<RaycastHit> castShot(Engine& engine, const Shot& shot);

}  // namespace rg
