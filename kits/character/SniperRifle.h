// SniperRifle: the player's gun. It fires from the camera's eye through the aim point — the
// screen's centre moved by the rifle's sway and kick — and works through a clip, reloading when
// it is empty. Zoomed in, the camera's field of view narrows by the rifle's zoom (SniperCamera
// applies it). Put it on the player character's root or below it.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/character/RifleFeedback.h"
#include "kits/character/RifleSpec.h"
#include "kits/character/Shot.h"

namespace rg {

class Camera;
class CharacterMotor;

class SniperRifle : public Component {
  public:
    // Sway of a rifle of stability 0, in degrees each way; a rifle of 100 holds still.
    static constexpr float kMaxSwayDegrees = 1.5f;

    SniperRifle() : SniperRifle(RifleSpec{}) {}
    explicit SniperRifle(const RifleSpec& spec);

    // --- What it is
    const RifleSpec& spec() const { return spec_; }
    void setSpec(const RifleSpec& spec);  // a full clip; a reload under way is done with

    // --- The eye shots leave from: this camera, or Camera::main() while none is set
    void setCamera(Camera* camera);
    Camera* camera() const;

    // --- Zoom
    bool scoped() const { return scoped_; }
    void setScoped(bool scoped);  // the character raises the rifle (CharacterMotor::setAiming)
    void toggleZoom() { setScoped(!scoped_); }

    // --- Aim
    float swayAmplitude() const;  // degrees each way, smaller when the character kneels
    // Degrees the aim is off the camera's forward now: x to the right, y up (sway plus kick).
    glm::vec2 aimOffset() const;
    glm::vec3 aimDirection() const;  // world, unit; the camera's forward turned by aimOffset()
    glm::vec2 aimPoint() const;      // window pixels, y down; the screen's centre without a camera

    // --- Firing
    // Ready: a round in the clip, not reloading, the bolt worked since the last shot, the
    // character alive and an eye to fire from.
    bool canFire() const;
    // The shot the rifle would fire from its eye along `direction` (any length), as fire() fires
    // along aimDirection(); for asking where it would land (castShot) before firing.
    Shot shotAlong(const glm::vec3& direction) const;
    // Fires one round if ready (ShotResult::None when not). The last round of a clip starts the
    // reload: reloadTime seconds of game time with no shot, then a full clip.
    ShotOutcome fire();
    Event<const ShotOutcome&>& onShot() { return onShot_; }  // after each shot, feedback updated

    const RifleFeedback& feedback() const { return feedback_; }

    void awake() override;
    void update() override;
    // `ammo=4/5 reloading=false scoped=true last=Head`
    std::string describe() const override;

  private:
    void refreshFeedback();

    RifleSpec spec_;
    Ref<Camera> camera_;
    Ref<CharacterMotor> motor_;  // the character's, found when first active; may be absent
    bool scoped_ = false;
    int ammo_ = 0;
    bool reloading_ = false;
    float reloadElapsed_ = 0.0f;
    float cycleLeft_ = 0.0f;  // seconds until the bolt is worked
    float swayClock_ = 0.0f;
    float kick_ = 0.0f;
    RifleFeedback feedback_;
    Event<const ShotOutcome&> onShot_;
};

}  // namespace rg
