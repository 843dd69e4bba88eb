/*
 * Places the eye in each late update from the character's aim and two motions that die away, kick
 * and shake. awake() gives the object's camera to the rifle and listens for shots, each of which
 * sets the kick to 1; lateUpdate() moves zoom, kick and shake on before place() turns them into a
 * pose and field of view. The rifle aims from this camera's transform, so kick and shake move its
 * shots as well as the picture.
 */
#include "kits/character/SniperCamera.h"

#include <algorithm>
#include <cmath>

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

namespace {

constexpr float kSteadiestSettle = 0.2f;  // seconds, at stability 100
constexpr float kWildestSettle = 0.7f;    // at stability 0

}  // namespace

// Linear between the two ends: stability 50 gives 0.45 seconds. Values outside 0 to 100 count as
// the nearer end.
float SniperCamera::kickSettleSeconds(float stability) {
    return glm::mix(kWildestSettle, kSteadiestSettle, std::clamp(stability, 0.0f, 100.0f) / 100.0f);
}

// Takes the larger of the two strengths instead of adding them, so repeated calls never push the
// shake past 1.
void SniperCamera::shake(float strength) {
    shake_ = std::max(shake_, std::clamp(strength, 0.0f, 1.0f));
}

void SniperCamera::awake() {
    if (Camera* camera = getComponent<Camera>(); camera && rifle_) rifle_->setCamera(camera);
    if (rifle_) {
        blend_ = rifle_->scoped() ? 1.0f : 0.0f;
        rifle_->onShot().add(
            [this](const ShotOutcome& shot) {
                if (shot.result != ShotResult::None) kick_ = 1.0f;
            },
            this);
    }
    place();
}

void SniperCamera::lateUpdate() {
    const float dt = Time::of(gameObject().engine()).deltaTime();
    if (rifle_) {
        const float target = rifle_->scoped() ? 1.0f : 0.0f;
        // Unscaled time lets the zoom change finish while game time is slowed or stopped; a
        // zoomSeconds of 0 covers the whole change in one frame.
        const float step =
            zoomSeconds > 0.0f ? Time::of(gameObject().engine()).unscaledDeltaTime() / zoomSeconds : 1.0f;
        blend_ = moveTowards(blend_, target, step);
        // To a tenth in the settling time: e^(-t / tau) = 0.1 at t = settle.
        const float tau = kickSettleSeconds(rifle_->spec().stability) / std::log(10.0f);
        kick_ *= std::exp(-dt / tau);
        if (kick_ < 1e-3f) kick_ = 0.0f;
    }
    if (shake_ > 0.0f) {
        shakeClock_ += dt;
        shake_ = shakeSeconds > 0.0f ? std::max(shake_ - dt / shakeSeconds, 0.0f) : 0.0f;
    }
    place();
    // The body is hidden only once the blend has reached 1, and returns as soon as it drops below.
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
    // Only the yaw turns the scope offset, so pitching the aim leaves the eye at one height, while
    // the shoulder offset swings with the pitch too.
    const glm::vec3 scope = yaw * eye;
    // The kick lifts the view; the shake throws the eye about and rolls it, dying away.
    const float lift = kickDegrees * kick_ * glm::mix(shoulderKickShare, 1.0f, blend_);
    // Squared, so the shake ends softly: at half strength the eye moves a quarter as far.
    const float shaken = shake_ * shake_;
    const glm::vec3 jolt = shakeMetres * shaken *
                           glm::vec3(std::sin(shakeClock_ * 47.0f), std::sin(shakeClock_ * 61.0f + 1.3f), 0.0f);
    const float roll = shakeRollDegrees * shaken * std::sin(shakeClock_ * 37.0f + 0.7f);
    // Negative pitch looks up. With the defaults a fresh kick lifts 1.8 degrees at the scope and
    // 1.8 x 0.35 = 0.63 over the shoulder.
    const glm::quat view = aim * Transform::euler({-lift, 0.0f, roll});
    transform().setPositionAndRotation(body.position() + glm::mix(shoulder, scope, blend_) + aim * jolt, view);
    if (Camera* camera = getComponent<Camera>()) {
        const float scoped = rifle_ ? scopedFieldOfView(fieldOfView, rifle_->spec().zoom) : fieldOfView;
        camera->setFieldOfView(glm::mix(fieldOfView, scoped, blend_));
    }
}

std::string SniperCamera::describe() const {
    const Camera* camera = getComponent<Camera>();
    return fmt::format("scope={:g} fov={:.3g} kick={:.2f} shake={:.2f}", blend_,
                       camera ? camera->fieldOfView() : fieldOfView, kick_, shake_);
}

}  // namespace rg
