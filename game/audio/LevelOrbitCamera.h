// LevelOrbitCamera: a viewer camera that orbits a pivot, tilts and zooms, under held keys or
// on-screen buttons, easing towards where it was asked to be; it can follow a moving target.
//
//   <this object>            follows TargetTransform when LockToTargetTransform is set
//     pivot                  ViewCameraTargetTransform: turns about the vertical (yaw)
//       tilt                 ViewCameraHeightTransform: tilts about its X axis
//         camera             ViewCameraTransform: `distance` out along the tilt's Z, facing the pivot
//
// Angles are degrees, distances scene units, speeds per second. The tilt is kept within -75
// (camera high above) to 75 (camera below) and the distance within ViewCameraZoomMIN..MAX; the
// yaw turns freely. A button press moves the wanted values a tenth of a second's worth of speed
// (zooming, a tenth of the farthest distance); a held key moves them by speed x frame time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace rg {

class Transform;

class LevelOrbitCamera : public Component {
  public:
    static constexpr float kHighestTilt = -75.0f;
    static constexpr float kLowestTilt = 75.0f;
    static constexpr float kButtonStep = 0.1f;  // seconds' worth of speed per button press
    // Where ResetViewCameraToDefaults asks the camera to go.
    static constexpr float kResetYaw = 45.0f;
    static constexpr float kResetTilt = -45.0f;
    static constexpr float kResetDistance = 16.0f;

    // --- Keys, held
    Key ZoomInKeyCode = Key::E;
    Key ZoomOutKeyCode = Key::Q;
    Key RotateUpKeyCode = Key::W;     // tilt up: the angle decreases
    Key RotateDownKeyCode = Key::S;   // tilt down: the angle increases
    Key RotateLeftKeyCode = Key::A;   // yaw increases
    Key RotateRightKeyCode = Key::D;  // yaw decreases

    // --- Where the camera is, and where it was asked to be
    float ViewCameraTargetRotationY = 15.0f;
    float ViewCameraRotationX = -45.0f;
    float ViewCameraZoomDistance = 3.0f;
    float DesiredCameraTargetRotationY = 15.0f;
    float DesiredCameraRotationX = -45.0f;
    float DesiredCameraZoomDistance = 8.0f;

    // --- Speeds and the zoom's range
    float ViewCameraRotationYSpeed = 60.0f;
    float ViewCameraRotationXSpeed = 60.0f;
    float ViewCameraZoomSpeed = 30.0f;
    float ViewCameraZoomMIN = 8.0f;
    float ViewCameraZoomMAX = 28.0f;

    // --- The rig (set in the scene; each part may be missing, and is then left alone)
    Ref<Transform> ViewCameraTargetTransform;
    Ref<Transform> ViewCameraHeightTransform;
    Ref<Transform> ViewCameraTransform;

    // --- Following
    bool LockToTargetTransform = false;
    Ref<Transform> TargetTransform;
    float TrackingSpeed = 2.0f;  // share of the gap closed per second

    // --- On-screen buttons
    void RotateCameraCounterClockwise();
    void RotateCameraClockwise();
    void RotateCameraUp();
    void RotateCameraDown();
    void ZoomCameraIn();
    void ZoomCameraOut();
    void ResetViewCameraToDefaults();

    // Held keys, easing, the rig's pose and the following, for one frame of game time.
    void UpdateViewerCamera();

    void lateUpdate() override { UpdateViewerCamera(); }
    // `yaw=15.0 tilt=-45.0 distance=3.0 wanted=15.0/-45.0/8.0`
    std::string describe() const override;

  private:
    void turn(float degrees);
    void tilt(float degrees);
    void zoom(float distance);
};

}  // namespace rg
