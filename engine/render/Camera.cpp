/*
 * Builds view and projection matrices from a transform and lens settings, and uses them to map
 * between world points and window pixels. worldToScreenPoint and screenPointToRay apply the same
 * matrices in opposite directions, so a change to the y flip or depth range must be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rg {

void Camera::setFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

// Near is settled first because far is measured against it: (5, 2) gives near 5 and far 5.001.
void Camera::setClipPlanes(float nearPlane, float farPlane) {
    near_ = std::max(nearPlane, 0.001f);
    far_ = std::max(farPlane, near_ + 0.001f);
}

void Camera::setSky(glm::vec4 top, glm::vec4 horizon) {
    skyTop_ = top;
    skyHorizon_ = horizon;
    clear_ = CameraClear::Sky;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), std::max(aspect, 1e-3f), near_, far_);
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix(screenSize.x / std::max(screenSize.y, 1.0f)) * view;
    // w is zero for a point level with the eye, where the divide has no answer. Behind the camera
    // w is negative and x and y come out mirrored, so z must be checked.
    if (clip.w == 0.0f) return {0.0f, 0.0f, 0.0f};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, view.z};
}

Ray Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
    const glm::mat4 inverse =
        glm::inverse(projectionMatrix(screenSize.x / std::max(screenSize.y, 1.0f)) * viewMatrix());
    // Pixel (200, 150) on an 800 by 600 screen becomes (-0.5, 0.5).
    const glm::vec2 ndc{pixel.x / screenSize.x * 2.0f - 1.0f, 1.0f - pixel.y / screenSize.y * 2.0f};
    // Depths -1 and 1 are the near and far planes in this projection, so the ray starts on the
    // near plane, not at the eye.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Camera* Camera::main() {
    GameObject* tagged = GameObject::findWithTag("MainCamera");
    if (tagged == nullptr) return nullptr;
    Camera* camera = tagged->getComponent<Camera>();
    return camera != nullptr && camera->enabled() ? camera : nullptr;
}

void Camera::setShadowDistance(float distance) {
    shadowDistance_ = std::max(distance, 1.0f);
}

std::string Camera::describe() const {
    return fmt::format("fov={:g} near={:g} far={:g} clear={} shadowDistance={:g}", fieldOfView_, near_, far_,
                       clear_ == CameraClear::Sky ? "sky" : "color", shadowDistance_);
}

}  // namespace rg
