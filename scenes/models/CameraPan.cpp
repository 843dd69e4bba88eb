#include "scenes/models/CameraPan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rg {

void CameraPan::setPeriodSeconds(float seconds) {
    period_ = std::max(seconds, 0.1f);
}

void CameraPan::start() {
    rest_ = transform().localRotation();
}

void CameraPan::update() {
    if (!panning_) return;
    elapsed_ += Time::deltaTime();
    const float yaw = amplitude_ * std::sin(2.0f * std::numbers::pi_v<float> * elapsed_ / period_);
    transform().setLocalRotation(Transform::euler({0.0f, yaw, 0.0f}) * rest_);
}

std::string CameraPan::describe() const {
    return fmt::format("amplitude={:g} period={:g} panning={}", amplitude_, period_, panning_);
}

}  // namespace rg
