/*
 * Adds a yaw each frame scaled by the frame's time, so the turning speed does not follow the frame
 * rate.
 */
#include "scenes/menu/StandTurntable.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rg {

void StandTurntable::update() {
    transform().rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f});
}

std::string StandTurntable::describe() const {
    return fmt::format("turning={:g}deg/s", degreesPerSecond);
}

}  // namespace rg
