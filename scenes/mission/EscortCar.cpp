/*
 * Sways an object gently about a fixed spot while its wheels turn at the scenery's speed, so it
 * seems to drive although the land does the moving. awake() finds the wheels once; update() poses
 * everything from clock_ and spin_.
 */
#include "scenes/mission/EscortCar.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "scenes/mission/GroundProbe.h"

namespace rg {

void EscortCar::awake() {
    const char* names[] = {"wheel_front_left", "wheel_front_right", "wheel_rear_left", "wheel_rear_right"};
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (GameObject* wheel = gameObject().find(names[i])) wheels_[i] = wheel->transform();
    }
}

void EscortCar::update() {
    const float dt = Time::deltaTime();
    clock_ += dt;
    const float speed = sceneryStreamingSpeed();
    // Speed over radius gives radians: 3.6 units a second is 10 rad, about 573 degrees. fmod keeps
    // the running angle within one turn.
    spin_ = std::fmod(spin_ + glm::degrees(speed / kWheelRadius) * dt, 360.0f);
    for (const Ref<Transform>& wheel : wheels_) {
        if (!wheel) continue;
        glm::vec3 e = wheel->localEulerAngles();
        e.x = spin_;
        wheel->setLocalEulerAngles(e);
    }
    const float x = x_ + 0.8f * std::sin(clock_ * 0.35f);
    const float z = z_ + 2.0f * std::sin(clock_ * 0.21f + 1.0f);
    // Its present height is the fallback, so it stays level where no ground is hit.
    const float y = groundHeightAt(gameObject().engine(), x, z, transform().position().y);
    transform().setPositionAndRotation({x, y, z},
                                       Transform::euler({0.0f, 2.0f * std::cos(clock_ * 0.35f), 0.0f}));
}

std::string EscortCar::describe() const {
    int wheels = 0;
    for (const Ref<Transform>& wheel : wheels_) wheels += wheel ? 1 : 0;
    return fmt::format("x={:.1f} wheels={}", x_, wheels);
}

}  // namespace rg
