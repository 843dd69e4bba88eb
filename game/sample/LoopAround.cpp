/*
 * Advances an angle each frame and places the object on an ellipse around centre_.
 */
#include "game/sample/LoopAround.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rg {

LoopAround::LoopAround(glm::vec3 centre, glm::vec2 radii, float speed)
    : centre_(centre), radii_(radii), speed_(speed) {}

void LoopAround::update() {
    // Radians: speed over mean radius. Radii 4 and 6 at speed 2.5 give 0.5 a second.
    angle_ += speed_ / ((radii_.x + radii_.y) * 0.5f) * Time::deltaTime();
    transform().setPosition(centre_ +
                            glm::vec3(radii_.x * std::cos(angle_), 0.0f, radii_.y * std::sin(angle_)));
}

}  // namespace rg
