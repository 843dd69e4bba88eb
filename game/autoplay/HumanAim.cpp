#include "game/autoplay/HumanAim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace rg {

namespace {
constexpr float kSearchPitch = -5.0f;  // degrees: a little below the horizon, where threats run
constexpr float kPointerPitch = 30.0f;  // the furthest up or down it turns after a pointer
constexpr float kLookDistance = 50.0f;  // world units to the point it turns to
constexpr float kStraightDown = 0.95f;  // of a pointer's way: it points down the screen
constexpr double kLongestFrame = 0.1;   // real seconds a frame's turn may count
}  // namespace

HumanAim::HumanAim(AimControl aim) : aim_(aim) {}

float HumanAim::turnThisFrame(double now, float rate) {
    const double frame = lastFrame_ < 0.0 ? 1.0 / 60.0 : std::clamp(now - lastFrame_, 0.0, kLongestFrame);
    lastFrame_ = now;
    return rate * aim_.fineness() * static_cast<float>(frame);
}

void HumanAim::drawError(RandomStream& luck) {
    const float way = luck.value() * glm::two_pi<float>();
    errorWay_ = {std::cos(way), std::sin(way)};
    holdingSince_ = -1.0;
}

float HumanAim::error(double now) const {
    const double held = holdingSince_ < 0.0 ? 0.0 : now - holdingSince_;
    const float left = static_cast<float>(std::exp(-held / kSettle));
    return (kSteadyError + (kFirstError - kSteadyError) * left) * aim_.fineness();
}

void HumanAim::aimAt(const GameObject& target, const glm::vec3& eye, const glm::vec3& point, HeldFinger& finger,
                     bool tracking, double now, RandomStream& luck) {
    if (target_.get() != &target) {
        target_ = &target;
        drawError(luck);
    }
    const float distance = glm::distance(eye, point);
    const glm::vec2 meant = yawPitchOf(point - eye) + errorWay_ * error(now);
    const glm::vec3 aimed = eye + directionOf(meant) * distance;
    const float offBy = aim_.aimAt(aimed, finger, tracking, turnThisFrame(now, kTurnRate));
    // The hand holds once the aim is where it means to be, and lets go when the target gets away.
    const float near = kHolding * kFirstError * aim_.fineness();
    if (holdingSince_ < 0.0 && offBy <= near) holdingSince_ = now;
    if (holdingSince_ >= 0.0 && offBy > 2.0f * near) holdingSince_ = -1.0;
}

void HumanAim::shotFired(RandomStream& luck) {
    drawError(luck);
}

void HumanAim::turnTowards(glm::vec2 pointer, const glm::vec3& eye, HeldFinger& finger, double now) {
    target_ = nullptr;
    if (glm::length(pointer) <= 0.0f) return;
    const glm::vec2 way = glm::normalize(pointer);
    const glm::vec2 aim = aim_.aimYawPitch();
    glm::vec2 meant = aim + way * kPointerTurn;
    // An arrow straight down means below the view, or right behind: looking down as far as it
    // goes and still pointed down, a person turns round.
    if (way.y < -kStraightDown && aim.y <= -kPointerPitch + 1.0f) meant = {aim.x + kPointerTurn, aim.y};
    meant.y = std::clamp(meant.y, -kPointerPitch, kPointerPitch);
    aim_.aimAt(eye + directionOf(meant) * kLookDistance, finger, false, turnThisFrame(now, kTurnRate));
}

void HumanAim::lookRound(const glm::vec3& eye, HeldFinger& finger, double now) {
    target_ = nullptr;
    const glm::vec2 meant(aim_.aimYawPitch().x + kPointerTurn, kSearchPitch);
    aim_.aimAt(eye + directionOf(meant) * kLookDistance, finger, false, turnThisFrame(now, kLookRound));
}

}  // namespace rg
