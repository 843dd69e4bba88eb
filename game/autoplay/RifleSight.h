// RifleSight: what the player can hit from where it stands, as a player sees it down the rifle —
// a shot from the rifle's eye towards a point, cast without firing, that lands on the target and
// not first on a wagon, a rock, a tree or beyond the rifle's range.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class SniperRifle;

class RifleSight {
  public:
    RifleSight() = default;
    explicit RifleSight(SniperRifle& rifle);
    bool ready() const;  // the rifle and its eye are there

    // Where shots leave from: the rifle's camera; the origin when not ready.
    glm::vec3 eye() const;
    // Whether a shot towards `point` would strike `target` (it or a part of it) first.
    bool reaches(const GameObject& target, const glm::vec3& point) const;

  private:
    Ref<SniperRifle> rifle_;
};

}  // namespace rg
