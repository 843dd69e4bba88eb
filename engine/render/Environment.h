// Environment: a scene's ambient light and distance fog. The first active one in the loaded scenes
// counts; without one there is a soft grey ambient and no fog.
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace rg {

class Environment : public Component {
  public:
    using ListedAs = Environment;  // enabled ones: engine.registry<Environment>()

    // --- Ambient: light that reaches every face, lit side or not.
    glm::vec4 ambientColor() const { return ambient_; }
    void setAmbientColor(glm::vec4 color) { ambient_ = color; }

    // --- Fog: none nearer than start, all fog colour from end on, linear between.
    bool fog() const { return fog_; }
    glm::vec4 fogColor() const { return fogColor_; }
    float fogStart() const { return fogStart_; }
    float fogEnd() const { return fogEnd_; }
    void setFog(bool on) { fog_ = on; }
    void setFogColor(glm::vec4 color) { fogColor_ = color; }
    // End is kept beyond start.
    void setFogDistances(float start, float end);

    std::string describe() const override;

  private:
    glm::vec4 ambient_{0.4f, 0.4f, 0.42f, 1.0f};
    bool fog_ = false;
    glm::vec4 fogColor_{0.8f, 0.85f, 0.9f, 1.0f};
    float fogStart_ = 50.0f;
    float fogEnd_ = 200.0f;
};

}  // namespace rg
