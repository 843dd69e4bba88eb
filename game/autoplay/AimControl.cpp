#include "game/autoplay/AimControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"
#include "game/autoplay/AutoplayHands.h"
#include "kits/character/PlayerInput.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

float wrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

const UiRect padRect(const DragPad& pad) {
    return dynamic_cast<const RectTransform&>(pad.transform()).windowRect();
}

}  // namespace

glm::vec2 yawPitchOf(const glm::vec3& direction) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(direction.y, flat))};
}

glm::vec3 directionOf(glm::vec2 yawPitch) {
    const float yaw = glm::radians(yawPitch.x);
    const float pitch = glm::radians(std::clamp(yawPitch.y, -89.0f, 89.0f));
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

AimControl::AimControl(SniperRifle& rifle, DragPad& pad, PlayerInput& input)
    : rifle_(&rifle), pad_(&pad), input_(&input) {}

bool AimControl::ready() const {
    return rifle_ && pad_ && input_ && rifle_->camera() && pad_->isActiveAndEnabled();
}

glm::vec2 AimControl::turnNeeded(const glm::vec3& point) const {
    const glm::vec2 wanted = yawPitchOf(point - rifle_->camera()->transform().position());
    const glm::vec2 now = yawPitchOf(rifle_->aimDirection());
    return {wrapDegrees(wanted.x - now.x), wanted.y - now.y};
}

// Right of the middle of the pad and a little above it, clear of the fire and zoom buttons below.
glm::vec2 AimControl::gripPoint() const {
    const UiRect rect = padRect(*pad_);
    return {rect.x + rect.width * 0.45f, rect.y + rect.height * 0.4f};
}

glm::vec2 AimControl::aimYawPitch() const {
    return ready() ? yawPitchOf(rifle_->aimDirection()) : glm::vec2(0.0f);
}

float AimControl::fineness() const {
    return rifle_ && rifle_->scoped() ? 1.0f / std::max(rifle_->spec().zoom, 1.0f) : 1.0f;
}

float AimControl::aimAt(const glm::vec3& point, HeldFinger& finger, bool tracking, float maxTurn) {
    if (!ready()) return 180.0f;
    // How far the point moved round the player since last frame: what the thumb must add each
    // frame to stay with it, besides closing the gap. Judged from where the player stands, not
    // from the eye, which swings round the shoulder as the aim turns.
    const glm::vec2 bearing = yawPitchOf(point - rifle_->transform().position());
    const glm::vec2 drift =
        tracking ? glm::vec2(wrapDegrees(bearing.x - lastBearing_.x), bearing.y - lastBearing_.y) : glm::vec2(0.0f);
    lastBearing_ = bearing;
    const glm::vec3 eye = rifle_->camera()->transform().position();
    const glm::vec3 toPoint = point - eye;
    if (glm::length(toPoint) <= 0.0f) return 0.0f;
    const float offBy =
        glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(toPoint), rifle_->aimDirection()), -1.0f, 1.0f)));

    if (!finger.down()) {
        finger.press(gripPoint());
        return offBy;  // the pad feels the finger from its first move, next frame
    }
    // Degrees the aim turns per reference pixel dragged, finer through the scope.
    const float degreesPerPixel = input_->padDegreesPerPixel * fineness();
    if (degreesPerPixel <= 0.0f) return offBy;
    glm::vec2 turn = turnNeeded(point) * kGain + drift;
    if (const float degrees = glm::length(turn); degrees > maxTurn) turn *= std::max(maxTurn, 0.0f) / degrees;
    glm::vec2 drag = turn / degreesPerPixel;
    const float length = glm::length(drag);
    if (length > kMaxDragPerFrame) drag *= kMaxDragPerFrame / length;

    const float scale = uiScale(pad_->gameObject());
    const glm::vec2 to = finger.position() + glm::vec2(drag.x, -drag.y) * scale;
    const UiRect rect = padRect(*pad_);
    const float margin = kGripMargin * scale;
    const bool onPad = to.x >= rect.x + margin && to.x <= rect.right() - margin && to.y >= rect.y + margin &&
                       to.y <= rect.bottom() - margin;
    if (onPad) {
        finger.moveTo(to);
    } else {
        finger.press(gripPoint());  // out of pad: lift and grip again
    }
    return offBy;
}

bool AimControl::onTarget(const glm::vec3& point, float radius) const {
    if (!ready()) return false;
    const Camera& camera = *rifle_->camera();
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec3 projected = camera.worldToScreenPoint(point, screen);
    if (projected.z <= 0.0f) return false;
    // Pixels one world unit spans at that depth, from the vertical field of view.
    const float focal = 0.5f * screen.y / std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    const float reach = std::max(focal * radius / projected.z, 2.0f);
    return glm::distance(glm::vec2(projected), rifle_->feedback().aimPoint) <= reach;
}

}  // namespace rg
