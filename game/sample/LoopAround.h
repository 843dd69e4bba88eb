// LoopAround: the test bed's lure, going round and round the boulder beside the line on an
// ellipse, for the raptor to chase.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace rg {

class LoopAround : public Component {
  public:
    // Round `centre` with the ellipse's half-widths `radii` (along x and z), at `speed` metres a second.
    LoopAround(glm::vec3 centre, glm::vec2 radii, float speed);
    void update() override;

  private:
    glm::vec3 centre_;
    glm::vec2 radii_;
    float speed_;
    float angle_ = 0.0f;
};

}  // namespace rg
