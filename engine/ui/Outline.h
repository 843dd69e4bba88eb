// Outline: a border drawn around the Image or Text on the same object.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace rg {

class Outline : public Component {
  public:
    Outline() = default;
    Outline(glm::vec4 color, float distance) : color(color), distance(distance) {}

    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.5f};
    float distance = 2.0f;  // reference pixels outside the edge
};

}  // namespace rg
