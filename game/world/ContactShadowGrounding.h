// ContactShadowGrounding: lays every contact shadow of its engine on the ground under its object,
// tilted to the slope, once a frame after everything has moved (lateUpdate).
//
// The ground is what a ray straight down from a little above the object's feet meets first among
// the colliders of `ground`, no further than `reach` below the feet. Where it meets none (the
// object stands on something else, such as a roof, or is in the air) the shadow lies flat at the
// feet. One such component in a scene serves all its contact shadows. With the shadow map on the
// contact shadows are not drawn, and it casts no rays.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsQuery.h"

namespace rg {

class ContactShadowGrounding : public Component {
  public:
    static constexpr float kDefaultReach = 2.5f;

    explicit ContactShadowGrounding(LayerMask ground, float reach = kDefaultReach)
        : ground_(ground), reach_(reach) {}

    void lateUpdate() override;
    std::string describe() const override;

  private:
    LayerMask ground_;
    float reach_;
    int grounded_ = 0;  // shadows laid on the ground at the last frame
};

}  // namespace rg
