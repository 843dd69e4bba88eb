// AimControl: the autoplay player's aiming thumb. It keeps one finger on the aim pad and drags
// it so that the rifle's aim turns towards a point in the world, a little of the way each frame
// as a steady thumb would; when the finger runs out of pad it lifts and grips again nearer the
// middle. Whether the crosshair is on the target is judged as the player sees it: the point
// projected through the player's camera against the rifle's aim point on the screen.
#pragma once

#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class DragPad;
class HeldFinger;
class PlayerInput;
class SniperRifle;

// Yaw about world up from +Z towards +X and pitch up, in degrees, as the motor counts its aim.
glm::vec2 yawPitchOf(const glm::vec3& direction);
// The unit direction of a yaw and pitch in degrees (pitch kept within 89 of level).
glm::vec3 directionOf(glm::vec2 yawPitch);

class AimControl {
  public:
    // Share of the remaining turn dragged each frame. The aim follows a frame after the finger,
    // and this share settles that without swinging past the target.
    static constexpr float kGain = 0.3f;
    static constexpr float kMaxDragPerFrame = 70.0f;  // reference pixels, a fast flick
    static constexpr float kGripMargin = 90.0f;       // reference pixels kept from the pad's edges

    AimControl() = default;
    AimControl(SniperRifle& rifle, DragPad& pad, PlayerInput& input);
    bool ready() const;  // the rifle, the pad and the controls' input are all there

    // Drags the pad's finger a share of the way towards aiming at `point`; returns the angle in
    // degrees between the aim and the point (180 when there is nothing to aim with). `tracking`
    // says the point is the one aimed at last frame, moved: the thumb then also keeps up with the
    // way it moves, as a player leads a running target. The aim turns at most `maxTurn` degrees by
    // the next frame, however far it has to go.
    float aimAt(const glm::vec3& point, HeldFinger& finger, bool tracking = false,
                float maxTurn = std::numeric_limits<float>::infinity());
    // The rifle's aim as yaw to the right of +Z and pitch up, in degrees; zero when not ready.
    glm::vec2 aimYawPitch() const;
    // Degrees the aim turns for one degree the thumb means: finer through the scope (1 / zoom).
    float fineness() const;
    // The point, projected through the rifle's camera, lies within `radius` world units of the
    // aim point on the screen.
    bool onTarget(const glm::vec3& point, float radius) const;

  private:
    glm::vec2 turnNeeded(const glm::vec3& point) const;  // degrees: yaw to the right, pitch up
    glm::vec2 gripPoint() const;                         // window pixels

    Ref<SniperRifle> rifle_;
    Ref<DragPad> pad_;
    Ref<PlayerInput> input_;
    glm::vec2 lastBearing_{0.0f};  // yaw and pitch from the player to last frame's point, degrees
};

}  // namespace rg
