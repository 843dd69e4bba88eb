// LookAtObject: turns its object smoothly, every physics step, to face a target.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Transform;

class LookAtObject : public Component {
  public:
    float damping = 6;      // share of the remaining turn taken per second
    Ref<Transform> target;  // set in the scene; nothing turns without one

    // Turns part of the way towards the target; a target standing on the object has no
    // direction, and that step is skipped.
    void fixedUpdate() override;
    // `target=Player`
    std::string describe() const override;
};

}  // namespace rg
