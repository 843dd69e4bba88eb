// CameraPan: swings a camera slowly left and right around its starting heading, as menu and
// showcase cameras drift so the picture never looks frozen.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace rg {

class CameraPan : public Component {
  public:
    // Largest turn either side of the start, degrees, and seconds for one full swing there and back.
    float amplitudeDegrees() const { return amplitude_; }
    void setAmplitudeDegrees(float degrees) { amplitude_ = degrees; }
    float periodSeconds() const { return period_; }
    void setPeriodSeconds(float seconds);  // at least 0.1
    // Paused pans hold their present heading.
    bool panning() const { return panning_; }
    void setPanning(bool panning) { panning_ = panning; }

    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    float amplitude_ = 8.0f;
    float period_ = 24.0f;
    bool panning_ = true;
    float elapsed_ = 0.0f;
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rg
