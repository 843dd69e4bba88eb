/*
 * Keeps two sets of yaw, tilt and distance: the wanted ones, which keys, buttons and the reset
 * change, and the current ones, which ease towards them each frame. Limits are applied to wanted
 * values as they are changed, so the current ones may start outside: the distance begins at 3 and
 * eases out to 8. The rig is then posed from the current values, and last this object moves
 * towards its target.
 */
#include "game/audio/LevelOrbitCamera.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace rg {

namespace {

// Clamping the share means a frame longer than a second lands on the wanted value instead of
// passing it.
float lerpClamped(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void LevelOrbitCamera::turn(float degrees) {
    // The yaw is never wrapped, so easing follows the way it was turned; a reset from 765 to 45
    // unwinds two full turns.
    DesiredCameraTargetRotationY += degrees;
}

void LevelOrbitCamera::tilt(float degrees) {
    // The highest camera has the smallest angle, which is why kHighestTilt is the lower bound.
    DesiredCameraRotationX = std::clamp(DesiredCameraRotationX + degrees, kHighestTilt, kLowestTilt);
}

void LevelOrbitCamera::zoom(float distance) {
    DesiredCameraZoomDistance = std::clamp(DesiredCameraZoomDistance + distance, ViewCameraZoomMIN, ViewCameraZoomMAX);
}

void LevelOrbitCamera::RotateCameraCounterClockwise() {
    // At the default speed one press adds 60 x 0.1 = 6 degrees.
    turn(ViewCameraRotationYSpeed * kButtonStep);
}

void LevelOrbitCamera::RotateCameraClockwise() {
    turn(-ViewCameraRotationYSpeed * kButtonStep);
}

void LevelOrbitCamera::RotateCameraUp() {
    tilt(-ViewCameraRotationXSpeed * kButtonStep);
}

void LevelOrbitCamera::RotateCameraDown() {
    tilt(ViewCameraRotationXSpeed * kButtonStep);
}

void LevelOrbitCamera::ZoomCameraIn() {
    // Steps by the farthest distance, not the zoom speed: 28 x 0.1 = 2.8 units by default.
    zoom(-ViewCameraZoomMAX * kButtonStep);
}

void LevelOrbitCamera::ZoomCameraOut() {
    zoom(ViewCameraZoomMAX * kButtonStep);
}

void LevelOrbitCamera::ResetViewCameraToDefaults() {
    DesiredCameraTargetRotationY = kResetYaw;
    DesiredCameraRotationX = kResetTilt;
    DesiredCameraZoomDistance = kResetDistance;
}

void LevelOrbitCamera::UpdateViewerCamera() {
    const float dt = Time::of(gameObject().engine()).deltaTime();
    if (Input::getKey(RotateLeftKeyCode)) turn(ViewCameraRotationYSpeed * dt);
    if (Input::getKey(RotateRightKeyCode)) turn(-ViewCameraRotationYSpeed * dt);
    if (Input::getKey(RotateUpKeyCode)) tilt(-ViewCameraRotationXSpeed * dt);
    if (Input::getKey(RotateDownKeyCode)) tilt(ViewCameraRotationXSpeed * dt);
    if (Input::getKey(ZoomInKeyCode)) zoom(-ViewCameraZoomSpeed * dt);
    if (Input::getKey(ZoomOutKeyCode)) zoom(ViewCameraZoomSpeed * dt);

    // Each frame closes a share dt of the gap: with dt 0.1, a yaw of 15 wanted at 45 moves to 18.
    // The distance closes at half that rate.
    ViewCameraTargetRotationY = lerpClamped(ViewCameraTargetRotationY, DesiredCameraTargetRotationY, dt);
    ViewCameraRotationX = lerpClamped(ViewCameraRotationX, DesiredCameraRotationX, dt);
    ViewCameraZoomDistance = lerpClamped(ViewCameraZoomDistance, DesiredCameraZoomDistance, dt * 0.5f);

    Transform* pivot = ViewCameraTargetTransform.get();
    if (pivot) pivot->setRotation(Transform::euler({0.0f, ViewCameraTargetRotationY, 0.0f}));
    if (Transform* height = ViewCameraHeightTransform.get())
        height->setLocalRotation(Transform::euler({ViewCameraRotationX, 0.0f, 0.0f}));
    if (Transform* camera = ViewCameraTransform.get()) {
        camera->setLocalPosition({0.0f, 0.0f, ViewCameraZoomDistance});
        // Must follow the turns and the move above, since the direction to the pivot depends on
        // where they put the camera.
        if (pivot) camera->lookAt(pivot->position());
    }

    if (const Transform* target = TargetTransform.get(); LockToTargetTransform && target) {
        const float t = std::clamp(TrackingSpeed * dt, 0.0f, 1.0f);
        const glm::vec3 at = transform().position();
        transform().setPosition(at + (target->position() - at) * t);
    }
}

std::string LevelOrbitCamera::describe() const {
    return fmt::format("yaw={:.1f} tilt={:.1f} distance={:.1f} wanted={:.1f}/{:.1f}/{:.1f}", ViewCameraTargetRotationY,
                       ViewCameraRotationX, ViewCameraZoomDistance, DesiredCameraTargetRotationY,
                       DesiredCameraRotationX, DesiredCameraZoomDistance);
}

}  // namespace rg
