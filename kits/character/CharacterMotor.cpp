#include "kits/character/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kits/character/CharacterPose.h"
#include "kits/character/HealthListener.h"
#include "kits/character/MoveTowards.h"

namespace rg {

namespace {

constexpr float kAimRaisePerSecond = 5.0f;  // the rifle comes up in a fifth of a second
constexpr float kKneelPerSecond = 2.5f;
constexpr float kStillInput = 0.05f;  // a stick this close to its centre counts as let go

}  // namespace

void CharacterMotor::Die() {
    if (!alive_) return;
    // Cleared before the listeners and onDied run, so a Die() called from one of them returns at
    // once.
    alive_ = false;
    move_ = glm::vec2(0.0f);
    velocity_ = glm::vec3(0.0f);
    fall_.start(*this, 1.0f);
    for (HealthListener* listener : gameObject().getComponents<HealthListener>()) listener->OnDead();
    if (onDied) onDied();
}

void CharacterMotor::Resurrect() {
    if (alive_) return;
    alive_ = true;
    fall_.start(*this, 0.0f);
    for (HealthListener* listener : gameObject().getComponents<HealthListener>()) listener->OnResurrect();
}

void CharacterMotor::setWalkStrip(WalkStrip strip) {
    strip_ = std::move(strip);
    transform().setPosition(strip_.clamp(transform().position()));
}

void CharacterMotor::setMoveInput(glm::vec2 input) {
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) input = glm::vec2(0.0f);
    const float length = glm::length(input);
    // Only a longer input is scaled: (1, 1) becomes about (0.71, 0.71), so a diagonal is no
    // faster, while a half-pushed stick still walks at half speed.
    move_ = length > 1.0f ? input / length : input;
}

void CharacterMotor::setAim(float yaw, float pitch) {
    if (std::isfinite(yaw)) {
        yaw_ = std::fmod(yaw, 360.0f);
        if (yaw_ < 0.0f) yaw_ += 360.0f;
    }
    if (std::isfinite(pitch)) pitch_ = std::clamp(pitch, minAimPitch, maxAimPitch);
    // The model faces the new aim at once: the camera turns with the aim this frame, and a model
    // a frame behind shows its face (or its rifle) to the camera after a fast turn.
    if (alive_) transform().setRotation(Transform::euler({0.0f, yaw_, 0.0f}));
}

void CharacterMotor::turnAim(float yawDegrees, float pitchDegrees) {
    setAim(yaw_ + yawDegrees, pitch_ + pitchDegrees);
}

glm::quat CharacterMotor::aimRotation() const {
    return Transform::euler({-pitch_, yaw_, 0.0f});  // a positive X turn tips the view down
}

glm::vec3 CharacterMotor::aimForward() const {
    return aimRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

void CharacterMotor::awake() {
    pose_ = dynamic_cast<Component*>(PoseFall::poseOf(gameObject()));
    transform().setPosition(strip_.clamp(transform().position()));
    poseModel();
}

void CharacterMotor::update() {
    const float dt = Time::of(gameObject().engine()).deltaTime();
    const glm::quat facing = Transform::euler({0.0f, yaw_, 0.0f});
    velocity_ = glm::vec3(0.0f);
    if (alive_) {
        transform().setRotation(facing);
        // Kept on the strip every frame, not only while walking: the strip moves with its frame.
        const glm::vec3 from = transform().position();
        const float speed = walkSpeed * (aiming_ ? aimingWalkFactor : 1.0f);
        const glm::vec3 step = facing * glm::vec3(move_.x, 0.0f, move_.y) * speed * dt;
        const glm::vec3 to = strip_.clamp(from + step);
        if (to != from) transform().setPosition(to);
        if (dt > 0.0f && step != glm::vec3(0.0f)) velocity_ = (to - from) / dt;
    }
    const bool still = glm::length(move_) < kStillInput;
    const float ready = std::clamp(readyAimWeight, 0.0f, 1.0f);
    aim_ = moveTowards(aim_, alive_ ? (aiming_ ? 1.0f : ready) : 0.0f, kAimRaisePerSecond * dt);
    kneel_ = moveTowards(kneel_, alive_ && aiming_ && still ? 1.0f : 0.0f, kKneelPerSecond * dt);
    poseModel();
}

void CharacterMotor::poseModel() {
    auto* pose = dynamic_cast<CharacterPose*>(pose_.get());
    if (!pose) return;
    // With the default speeds, full input while aiming gives 0.88 / 2.2 = 0.4; the test avoids
    // dividing by a walkSpeed of 0.
    pose->setWalkWeight(walkSpeed > 0.0f ? glm::length(velocity_) / walkSpeed : 0.0f);
    pose->setAimWeight(aim_);
    pose->setKneelWeight(kneel_);
}

std::string CharacterMotor::describe() const {
    return fmt::format("alive={} aim={:.0f},{:.0f} move={:.2g},{:.2g} aiming={}", alive_, yaw_, pitch_,
                       move_.x, move_.y, aiming_);
}

}  // namespace rg
