/*
 * Turns a poacher towards its target and fires at it on a timer. Each update() finds the target,
 * gives up the engagement if it is missing, dead or too far away, and otherwise turns, raises the
 * rifle and measures how far off the aim still is. facedAt_ carries the engagement between frames:
 * negative means none, and setting it starts the reaction delay. shootAt() then scatters the line
 * to the target, fires along it and passes the outcome to the onShot_ listeners.
 */
#include "kits/character/EnemyRifle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/CharacterPose.h"
#include "kits/character/HitDelivery.h"
#include "kits/character/MoveTowards.h"
#include "kits/character/PoseFall.h"

namespace rg {

namespace {

constexpr float kFacingDegrees = 5.0f;  // close enough to fire
constexpr float kLostDegrees = 20.0f;   // turned this far away, it has to take aim again
constexpr float kLookForTargetSeconds = 1.0f;
constexpr float kAimRaisePerSecond = 3.0f;
constexpr float kPastTheTarget = 2.0f;  // a shot carries this far beyond what it was aimed at

// Searches depth first, a child's whole subtree before its next sibling, and does not test the
// root itself.
Transform* findNamed(Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Transform& child = root.child(i);
        if (child.gameObject().name() == name) return &child;
        if (Transform* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// The turn from `from` to `to` degrees the short way round, in -180 .. 180.
float turnBetween(float from, float to) {
    // The remainder keeps its sign and stays within one full turn, so a single correction is
    // enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void EnemyRifle::awake() {
    health_ = getComponent<CharacterHealth>();
    muzzle_ = findNamed(transform(), "muzzle");
    pose_ = dynamic_cast<Component*>(PoseFall::poseOf(gameObject()));
}

// A target with neither a motor nor a health component counts as alive while it is active.
bool EnemyRifle::targetAlive(const GameObject& target) const {
    if (!target.activeInHierarchy()) return false;
    if (const auto* motor = target.getComponent<CharacterMotor>(); motor && !motor->IsAlive()) return false;
    if (const auto* health = target.getComponent<CharacterHealth>(); health && health->isDead()) return false;
    return true;
}

Transform* EnemyRifle::findTarget(float dt) {
    if (target_) return target_.get();
    // The wait starts at 0, so the first update searches at once; after a failed search the next
    // is a second away.
    lookAgainIn_ -= dt;
    if (lookAgainIn_ > 0.0f) return nullptr;
    lookAgainIn_ = kLookForTargetSeconds;
    if (GameObject* player = GameObject::findWithTag("Player")) target_ = &player->transform();
    return target_.get();
}

void EnemyRifle::update() {
    const float dt = Time::of(gameObject().engine()).deltaTime();
    const double now = Time::of(gameObject().engine()).timeAsDouble();
    Transform* target = health_ && health_->isDead() ? nullptr : findTarget(dt);
    const glm::vec3 here = transform().position();
    if (!target || !targetAlive(target->gameObject()) || glm::distance(target->position(), here) > range) {
        // A target that comes back into range has to be faced afresh and waits out the reaction
        // delay again.
        facedAt_ = -1.0;
        raiseRifle(0.0f, dt);
        return;
    }

    const glm::vec3 toTarget = target->position() - here;
    const float current = transform().eulerAngles().y;
    // With x before z the angle is 0 along +Z and 90 along +X, matching the yaw set below.
    const float wanted = glm::degrees(std::atan2(toTarget.x, toTarget.z));
    const float off = turnBetween(current, wanted);
    const float turn = std::clamp(off, -turnSpeed * dt, turnSpeed * dt);
    transform().setRotation(Transform::euler({0.0f, current + turn, 0.0f}));
    raiseRifle(1.0f, dt);

    // Between the two limits the poacher holds fire but stays engaged, so a small sidestep does
    // not restart the delay. At 30 degrees off and 0.02 s a frame it turns 3, and the 27 left is
    // past 20, so the engagement is dropped.
    const float stillOff = std::abs(off - turn);
    if (stillOff > kLostDegrees) facedAt_ = -1.0;
    if (stillOff > kFacingDegrees) return;
    if (facedAt_ < 0.0) {
        facedAt_ = now;
        nextShotAt_ = now + reactionDelay;
    }
    if (now >= nextShotAt_) {
        shootAt(*target);
        // Counted from this shot and not from when it was due, so time lost while turning is not
        // made up in a burst.
        nextShotAt_ = now + std::max(fireInterval, 0.0f);
    }
}

void EnemyRifle::shootAt(const Transform& target) {
    const glm::vec3 origin =
        muzzle_ ? muzzle_->position() : transform().position() + glm::vec3(0, targetHeight, 0);
    const glm::vec3 aimedAt = target.position() + glm::vec3(0.0f, targetHeight, 0.0f);
    const glm::vec3 line = aimedAt - origin;
    const float distance = glm::length(line);
    glm::vec3 direction = distance > 0.0f ? line / distance : transform().forward();

    // A random point of a cone round the line, evenly over its face.
    RandomStream& random = Random::stream(kRandomPurpose);
    // A ring's area grows with its radius, so without the root the shots would crowd the middle. A
    // draw of 0.25 gives half the spread, 1 degree of 2.
    const float off = glm::radians(std::max(spreadDegrees, 0.0f)) * std::sqrt(random.value());
    const float around = 2.0f * std::numbers::pi_v<float> * random.value();
    // Crossing a nearly vertical line with the up axis gives almost zero length, which cannot be
    // normalised, so the X axis steps in.
    const glm::vec3 side = glm::normalize(
        glm::cross(direction, std::abs(direction.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    const glm::vec3 lift = glm::cross(direction, side);
    direction = glm::normalize(direction * std::cos(off) +
                               (side * std::cos(around) + lift * std::sin(around)) * std::sin(off));

    Shot shot;
    shot.origin = origin;
    shot.direction = direction;
    shot.range = distance + kPastTheTarget;
    shot.damage = damage;
    shot.headMultiplier = headMultiplier;
    shot.bulletSpeed = bulletSpeed;
    shot.mask = mask;
    shot.shooter = characterRootOf(gameObject());
    const ShotOutcome outcome = fireShot(gameObject().engine(), shot);
    onShot_.invoke(outcome);
}

void EnemyRifle::raiseRifle(float target, float dt) {
    aim_ = moveTowards(aim_, target, kAimRaisePerSecond * dt);
    if (auto* pose = dynamic_cast<CharacterPose*>(pose_.get())) pose->setAimWeight(aim_);
}

std::string EnemyRifle::describe() const {
    return fmt::format("engaged={} target={}", engaged(), target_ ? target_->gameObject().name() : "none");
}

}  // namespace rg
