// PowerupUILerper: makes a power-up icon glimmer — its colour flashes and its scale pops.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace rg {

class Image;

class PowerupUILerper : public Component {
  public:
    glm::vec4 colorToTweenTo{1.0f};  // the flash colour (set in the scene)

    // Over `seconds`: the colour goes to colorToTweenTo and back to white (half the time each)
    // while the scale punches out once and settles.
    void glimmerForSeconds(float seconds);

    void start() override;  // takes the Image on its own object
    // `glimmering=true`
    std::string describe() const override;

  private:
    Ref<Image> image_;
    Sequence glimmer_;
};

}  // namespace rg
