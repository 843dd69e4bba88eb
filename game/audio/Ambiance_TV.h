// Ambiance_TV: makes a light flicker the way a television lights a room. Every frame the light
// takes the mean of the last 20 random draws (each 0..1), so it starts dark, settles around half
// strength within 20 frames and wavers there.
//
// The engine's lights are suns that reach the whole scene, so a screen's own light is kept dim;
// what the eye follows is the screen itself, whose glow (when a screen material is given) wavers
// with the same strength.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Light;
struct Material;

class Ambiance_TV : public Component {
  public:
    static constexpr std::size_t kWindow = 20;  // draws the light averages

    // --- Set in the scene
    Ref<Light> light;
    std::shared_ptr<Material> screen;    // optional: the screen's material, shared with its renderer
    glm::vec3 screenGlow{0.5f, 0.7f, 1.0f};  // the screen's glow at full strength

    // The strength the light was given this frame, 0..1.
    float intensity() const { return intensity_; }

    void start() override;
    void update() override;
    // `intensity=0.48`
    std::string describe() const override;

  private:
    std::array<float, kWindow> values_{};
    std::size_t oldest_ = 0;
    float intensity_ = 0.0f;
};

}  // namespace rg
