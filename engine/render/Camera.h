// Camera: the eye the 3D frame is drawn from — lens, clip planes and background (colour or sky).
//
// The camera on the first active object tagged "MainCamera" draws the frame; without one, the first
// active camera found does. It looks along its transform's forward (+Z), up along +Y.
#pragma once

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace rg {

enum class CameraClear { SolidColor, Sky };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
  public:
    using ListedAs = Camera;  // enabled cameras: engine.registry<Camera>()

    // --- Lens
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees);                 // clamped to 1..179
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // Near is kept above zero and far beyond near.
    void setClipPlanes(float nearPlane, float farPlane);

    // --- Background
    CameraClear clearFlags() const { return clear_; }
    void setClearFlags(CameraClear clear) { clear_ = clear; }
    glm::vec4 backgroundColor() const { return background_; }
    void setBackgroundColor(glm::vec4 color) { background_ = color; }
    glm::vec4 skyTop() const { return skyTop_; }
    glm::vec4 skyHorizon() const { return skyHorizon_; }
    // Also switches the background to the sky.
    void setSky(glm::vec4 top, glm::vec4 horizon);

    // --- Shadows: how far along its sight the shadow map reaches (kept at least 1)
    float shadowDistance() const { return shadowDistance_; }
    void setShadowDistance(float distance);

    // --- Projection (aspect = width / height of the screen)
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Window pixels (origin top-left, y down) and depth along the view; z < 0 is behind the camera.
    glm::vec3 worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
    Ray screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;

    // The camera that draws: on the first active object tagged "MainCamera", null when none.
    static Camera* main();

    std::string describe() const override;

  private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float shadowDistance_ = 40.0f;
    CameraClear clear_ = CameraClear::SolidColor;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 skyTop_{0.56f, 0.79f, 0.94f, 1.0f};
    glm::vec4 skyHorizon_{0.96f, 0.91f, 0.76f, 1.0f};
};

}  // namespace rg
