// CharacterMotor: the player's character — walks where its strip allows under a move input (the
// virtual stick, WASD), faces where it aims, and dies and comes back. It poses its model through
// CharacterPose: striding as it walks, the rifle up while aiming, down on one knee when it aims
// standing still.
#pragma once

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/character/PoseFall.h"
#include "kits/character/WalkStrip.h"

namespace rg {

class CharacterMotor : public Component {
  public:
    // --- Life
    // Called when the character dies; a single handler, replaced by assignment.
    std::function<void()> onDied;
    // Stops it, lays the model down, tells the HealthListeners on its object (OnDead), then calls
    // onDied. Ignored when already dead.
    void Die();
    // Stands the model up and tells the listeners (OnResurrect). Ignored while alive.
    void Resurrect();
    bool IsAlive() const { return alive_; }

    // --- Walking
    float walkSpeed = 2.2f;         // world units per second at full input
    float aimingWalkFactor = 0.4f;  // share of walkSpeed while aiming
    // Where it may stand; it is put on the strip at once, and kept on it as it walks.
    void setWalkStrip(WalkStrip strip);
    const WalkStrip& walkStrip() const { return strip_; }
    // x to the right, y ahead of where it faces; a longer input is shortened to length 1. Held
    // until changed; dropped when the character dies.
    void setMoveInput(glm::vec2 input);
    glm::vec2 moveInput() const { return move_; }
    glm::vec3 velocity() const { return velocity_; }  // as it moved in the last frame

    // --- Aim, in degrees: yaw about world up from +Z (towards +X positive), pitch upwards
    float minAimPitch = -35.0f;
    float maxAimPitch = 35.0f;
    float aimYaw() const { return yaw_; }
    float aimPitch() const { return pitch_; }
    void setAim(float yaw, float pitch);  // yaw wrapped to 0..360, pitch clamped; a live one faces it
    void turnAim(float yawDegrees, float pitchDegrees);
    glm::quat aimRotation() const;  // the aim as a world rotation
    glm::vec3 aimForward() const;

    // --- Stance
    void setAiming(bool aiming) { aiming_ = aiming; }
    // How far the rifle is raised while not aiming, 0..1: 0 held low, 1 at the shoulder. A camera
    // over the shoulder sees more of a rifle held at the ready.
    float readyAimWeight = 0.0f;
    bool aiming() const { return aiming_; }
    float kneelWeight() const { return kneel_; }  // 0 standing .. 1 on the knee, as posed now

    void awake() override;
    void update() override;
    // `alive=true aim=90,-5 move=0,1 aiming=false`
    std::string describe() const override;

  private:
    void poseModel();

    bool alive_ = true;
    WalkStrip strip_;
    glm::vec2 move_{0.0f};
    glm::vec3 velocity_{0.0f};
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    bool aiming_ = false;
    float aim_ = 0.0f;
    float kneel_ = 0.0f;
    PoseFall fall_;
    Ref<Component> pose_;  // the model's CharacterPose, found when first active
};

}  // namespace rg
