// SniperCamera: the player's eye — over the character's shoulder, looking where it aims; while
// the rifle is zoomed, at the scope, with the field of view narrowed by the rifle's zoom, and the
// character's own body and gun out of the picture. It moves its own object, which carries the
// Camera, and gives that camera to the rifle.
//
// Over the shoulder it turns round the character's head with the whole aim, pitch as well as
// yaw, so the character keeps one place in the picture (beside and below the crosshair) however
// high or low it aims. A camera that only followed the yaw looked down onto the character's back
// when aiming low, and the body rose into the crosshair.
//
// The view lives: each shot kicks it up (fully at the scope, less over the shoulder), settling
// back the quicker the steadier the rifle; shake() shakes it for a moment (the mission's train is
// bitten). Both run in game time, so a pause holds them.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Camera;
class CharacterMotor;
class SniperRifle;

class SniperCamera : public Component {
  public:
    SniperCamera(CharacterMotor& motor, SniperRifle& rifle);

    float fieldOfView = 55.0f;  // vertical degrees without the scope
    glm::vec3 pivot{0.0f, 1.6f, 0.0f};  // what it turns round: the head, from the character's feet
    // From the pivot, turned with the aim (x right, y up, z ahead).
    glm::vec3 shoulderOffset{0.7f, 0.5f, -2.6f};
    glm::vec3 scopeOffset{0.1f, 1.62f, 0.3f};  // the eye at the scope, standing
    float kneelDrop = 0.4f;                    // how much lower the eye is on one knee
    float zoomSeconds = 0.15f;                 // the change between the two views

    float kickDegrees = 1.8f;        // how far a shot throws the view up at the scope
    float shoulderKickShare = 0.35f;  // of that, over the shoulder
    float shakeMetres = 0.045f;       // how far a full shake throws the eye
    float shakeRollDegrees = 1.2f;
    float shakeSeconds = 0.4f;

    // 0 over the shoulder .. 1 at the scope, as shown now.
    float scopeBlend() const { return blend_; }

    // Shakes the view, `strength` 1 fully, dying away over shakeSeconds; a stronger shake already
    // under way is kept.
    void shake(float strength = 1.0f);
    float shaking() const { return shake_; }  // 1 at a full shake's start .. 0 still
    float kick() const { return kick_; }      // 1 as a shot leaves .. 0 settled
    // Seconds a shot's kick takes to settle to a tenth, by the rifle's stability (0 .. 100).
    static float kickSettleSeconds(float stability);

    void awake() override;
    void lateUpdate() override;
    // `scope=1 fov=13.9 kick=0.42 shake=0`
    std::string describe() const override;

  private:
    void place();
    void showCharacter(bool shown);

    Ref<CharacterMotor> motor_;
    Ref<SniperRifle> rifle_;
    float blend_ = 0.0f;
    bool characterShown_ = true;
    float kick_ = 0.0f;
    float shake_ = 0.0f;
    float shakeClock_ = 0.0f;
};

}  // namespace rg
