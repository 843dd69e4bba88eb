/*
 * Settles a shot's whole path in one call; bullet speed only sets a reaction delay. fireShot
 * announces the shot, has landShot cast it and deliver the hit, then reports the player's result,
 * so playerShotFired follows the damage. castShot alone finds what would be struck, delivering and
 * announcing nothing.
 */
#include "kits/character/Shot.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/HitDelivery.h"

namespace rg {

namespace {

// A shot leaving the shooter's own body (the eye inside the head's collider, the muzzle past the
// arm) steps over each of its colliders; this bounds the steps.
constexpr int kMaxSelfCrossings = 8;
constexpr float kStepPast = 0.01f;

}  // namespace

std::optional<RaycastHit> castShot(Engine& engine, const Shot& shot) {
    const float length = glm::length(shot.direction);
    // Written as negations so that a NaN length or range is refused along with zero and negative
    // ones.
    if (!(length > 0.0f) || !(shot.range > 0.0f)) return std::nullopt;
    const glm::vec3 direction = shot.direction / length;
    PhysicsWorld& world = PhysicsWorld::of(engine);
    world.syncTransforms();
    float travelled = 0.0f;
    // Eight of the shooter's colliders can be crossed and a ninth cast may still strike something
    // else; if that meets the shooter too, nothing is hit.
    for (int crossing = 0; crossing <= kMaxSelfCrossings; ++crossing) {
        auto hit = world.raycast(shot.origin + direction * travelled, direction, shot.range - travelled, shot.mask,
                                 QueryTriggers::Ignore);
        if (!hit) return std::nullopt;
        if (shot.shooter && characterRootOf(*hit->object) == shot.shooter) {
            // With an own collider met at 0.2, the next ray starts at 0.21, past that surface; a
            // hit 49.79 further on is then reported as 50 from the origin.
            travelled += hit->distance + kStepPast;
            if (travelled >= shot.range) return std::nullopt;
            continue;
        }
        hit->distance += travelled;
        return hit;
    }
    return std::nullopt;
}

namespace {

// Casts the shot and delivers its hit; counts nothing.
ShotOutcome landShot(Engine& engine, const Shot& shot) {
    ShotOutcome outcome;
    outcome.result = ShotResult::Miss;
    const float length = glm::length(shot.direction);
    if (!(length > 0.0f) || !(shot.range > 0.0f)) {
        outcome.end = shot.origin;
        return outcome;
    }
    outcome.end = shot.origin + shot.direction / length * shot.range;
    outcome.distance = shot.range;
    const std::optional<RaycastHit> hit = castShot(engine, shot);
    if (!hit) return outcome;
    outcome.distance = hit->distance;
    outcome.end = hit->point;
    HitRecord& record = outcome.hit;
    record.position = hit->point;
    record.normal = hit->normal;
    record.type = hitTypeOf(*hit->object);
    record.damage = shot.damage * (record.type == HitType::Head ? shot.headMultiplier : 1.0f);
    record.attacker = shot.shooter;
    GameObject* character = characterRootOf(*hit->object);
    record.target = character ? character : hit->object;
    // At 850 units per second a hit 425 away waits 0.5 s; a speed of 0 or less gives no delay.
    record.reactionDelay = shot.bulletSpeed > 0.0f ? outcome.distance / shot.bulletSpeed : 0.0f;
    const bool taken = deliverHit(record, *hit->object);
    // An untaken hit is Scenery even when its type is Head; a receiver outside any character still
    // gives Head or Body.
    outcome.result = !taken                         ? ShotResult::Scenery
                     : record.type == HitType::Head ? ShotResult::Head
                                                    : ShotResult::Body;
    return outcome;
}

}  // namespace

ShotOutcome fireShot(Engine& engine, const Shot& shot) {
    CharacterEvents& events = CharacterEvents::of(engine);
    events.shotFired.invoke();
    const ShotOutcome outcome = landShot(engine, shot);
    if (shot.shooter && shot.shooter->compareTag("Player")) events.playerShotFired.invoke(outcome.result);
    return outcome;
}

}  // namespace rg
