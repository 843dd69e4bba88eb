// Light: a sun that shines along its object's forward (+Z) with a colour and an intensity.
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace rg {

class Light : public Component {
  public:
    using ListedAs = Light;  // enabled suns: engine.registry<Light>()

    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity);  // negative values read as 0

    // The light reaching a surface that faces it squarely: colour times intensity.
    glm::vec3 radiance() const { return glm::vec3(color_) * intensity_; }

    std::string describe() const override;

  private:
    glm::vec4 color_{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity_ = 1.0f;
};

}  // namespace rg
