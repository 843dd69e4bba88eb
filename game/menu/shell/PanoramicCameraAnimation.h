// PanoramicCameraAnimation: the main menu camera's slow panoramic glide — back and forth along
// its own right axis, so the valley drifts past behind the windows. It only moves the camera, never
// turns it, so the orientation MenuCameraFix holds stays. Disabling it (the navigator does, for
// the showcase windows) holds the camera where it is; enabling it carries on from there.
#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Component.h"

namespace rg {

class PanoramicCameraAnimation : public Component {
  public:
    float travel = 3.0f;          // units either side of the starting place
    float periodSeconds = 40.0f;  // one glide there and back

    // Offset from the starting place along the camera's right axis at `seconds` into the glide.
    float offsetAt(float seconds) const;

    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    glm::vec3 origin_{0.0f};
    glm::vec3 axis_{1.0f, 0.0f, 0.0f};
    float elapsed_ = 0.0f;
};

}  // namespace rg
