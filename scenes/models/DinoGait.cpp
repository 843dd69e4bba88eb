/*
 * Moves a dinosaur's limbs from one running phase: awake looks the parts up once by name, and
 * update turns those it found.
 */
#include "scenes/models/DinoGait.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rg {

void DinoGait::awake() {
    legLeft_ = gameObject().find("leg_left");
    legRight_ = gameObject().find("leg_right");
    tail_ = gameObject().find("tail");
    head_ = gameObject().find("head");
}

void DinoGait::update() {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Wrapped at a full turn so that the phase stays small and keeps its precision on a long walk.
    phase_ = std::fmod(phase_ + Time::deltaTime() * strideRate_ * kTurn, kTurn);
    const float s = strideRate_ > 0.0f ? std::sin(phase_) : 0.0f;
    // Peaks twice a stride, as the legs pass each other; the head then pitches between -5 and 1
    // degrees.
    const float bounce = strideRate_ > 0.0f ? std::abs(std::cos(phase_)) : 0.0f;
    if (legLeft_) legLeft_->transform().setLocalEulerAngles({swing_ * s, 0, 0});
    if (legRight_) legRight_->transform().setLocalEulerAngles({-swing_ * s, 0, 0});
    if (tail_) tail_->transform().setLocalEulerAngles({0, 9.0f * s, 0});
    if (head_) head_->transform().setLocalEulerAngles({-5.0f + 6.0f * bounce, 0, 0});
}

std::string DinoGait::describe() const {
    return fmt::format("strideRate={:g}", strideRate_);
}

}  // namespace rg
