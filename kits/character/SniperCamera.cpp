#include "kits/character/SniperCamera.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/MoveTowards.h"
#include "kits/character/SniperRifle.h"

namespace rg {

SniperCamera::SniperCamera(CharacterMotor& motor, SniperRifle& rifle) : motor_(&motor), rifle_(&rifle) {}

void SniperCamera::awake() {
    if (Camera* camera = getComponent<Camera>(); camera && rifle_) rifle_->setCamera(camera);
    if (rifle_) blend_ = rifle_->scoped() ? 1.0f : 0.0f;
    place();
}

void SniperCamera::lateUpdate() {
    if (rifle_) {
        const float target = rifle_->scoped() ? 1.0f : 0.0f;
        const float step = zoomSeconds > 0.0f ? Time::unscaledDeltaTime() / zoomSeconds : 1.0f;
        blend_ = moveTowards(blend_, target, step);
    }
    place();
    showCharacter(blend_ < 1.0f);
}

void SniperCamera::showCharacter(bool shown) {
    if (shown == characterShown_ || !motor_) return;
    characterShown_ = shown;
    for (MeshRenderer* renderer : motor_->gameObject().getComponentsInChildren<MeshRenderer>(true))
        renderer->setEnabled(shown);
}

void SniperCamera::place() {
    if (!motor_) return;
    const Transform& body = motor_->transform();
    const glm::vec3 eye = scopeOffset - glm::vec3(0.0f, kneelDrop * motor_->kneelWeight(), 0.0f);
    const glm::quat aim = motor_->aimRotation();
    const glm::quat yaw = Transform::euler({0.0f, motor_->aimYaw(), 0.0f});
    const glm::vec3 shoulder = pivot + aim * shoulderOffset;
    const glm::vec3 scope = yaw * eye;
    transform().setPositionAndRotation(body.position() + glm::mix(shoulder, scope, blend_), aim);
    if (Camera* camera = getComponent<Camera>()) {
        const float scoped = rifle_ ? scopedFieldOfView(fieldOfView, rifle_->spec().zoom) : fieldOfView;
        camera->setFieldOfView(glm::mix(fieldOfView, scoped, blend_));
    }
}

std::string SniperCamera::describe() const {
    const Camera* camera = getComponent<Camera>();
    return fmt::format("scope={:g} fov={:.3g}", blend_, camera ? camera->fieldOfView() : fieldOfView);
}

}  // namespace rg
