/*
 * Places the camera each frame at a sine offset from the position and right axis captured at
 * start. Working from that fixed origin, not from the last position, keeps rounding errors from
 * building up into drift.
 */
#include "game/menu/shell/PanoramicCameraAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rg {

float PanoramicCameraAnimation::offsetAt(float seconds) const {
    // The floor avoids dividing by zero. With travel 3 and period 40, the offset is 3 at 10 s, 0
    // at 20 s and -3 at 30 s.
    const float period = std::max(periodSeconds, 0.1f);
    return travel * std::sin(2.0f * std::numbers::pi_v<float> * seconds / period);
}

void PanoramicCameraAnimation::start() {
    origin_ = transform().position();
    axis_ = transform().right();
}

void PanoramicCameraAnimation::update() {
    elapsed_ += Time::deltaTime();
    transform().setPosition(origin_ + axis_ * offsetAt(elapsed_));
}

std::string PanoramicCameraAnimation::describe() const {
    return fmt::format("travel={:g} period={:g} at={:.2f}s", travel, periodSeconds, elapsed_);
}

}  // namespace rg
