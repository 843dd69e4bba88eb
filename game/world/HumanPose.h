// HumanPose: poses a person model (a poacher, the player's sniper) from plain 0..1 weights, in the
// way DinoGait poses a dinosaur, so an animator or a controller drives it with numbers alone.
//
// It moves the model's direct children "body", "head", "arm_left", "arm_right", "leg_left" and
// "leg_right", the legs' "shin"s and "arm_right/rifle" (the gun turns in the hand to stay level
// while aiming). A missing part is left alone. Poses are laid over the rest pose the model was
// built in: standing, the rifle held low and pointing ahead at the ground.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/world/PosedPart.h"
#include "kits/character/CharacterPose.h"

namespace rg {

class HumanPose : public Component, public CharacterPose {
  public:
    // How the builders set the rifle in the right hand at rest: turned this far (degrees, about
    // X) from the arm, so that with the arm a little forward the muzzle points ahead and down.
    static constexpr float kRifleHeldPitch = 75.0f;

    // --- Inputs, each clamped to 0..1
    // Walking at a steady pace: the legs stride. 0 stands; there are no steps while kneeling.
    float walkWeight() const { return walk_; }
    void setWalkWeight(float weight) override;
    // The rifle comes up to the shoulder; at 1 it points level where the model faces (+Z).
    float aimWeight() const { return aim_; }
    void setAimWeight(float weight) override;
    // Down on the right knee, the left foot forward; the hips drop by 0.4.
    float kneelWeight() const { return kneel_; }
    void setKneelWeight(float weight) override;
    // The death fall: at 1 the body lies on its back on the ground, still. It overrides the rest.
    float dieWeight() const override { return die_; }
    void setDieWeight(float weight) override;

    void awake() override;
    void update() override;
    std::string describe() const override;

  private:
    void pose();

    float walk_ = 0.0f;
    float aim_ = 0.0f;
    float kneel_ = 0.0f;
    float die_ = 0.0f;
    float stridePhase_ = 0.0f;  // radians
    float lyingHips_ = 0.12f;   // the hips' height once the body lies on its back
    PosedPart body_, head_, armLeft_, armRight_, rifle_, legLeft_, legRight_, shinLeft_, shinRight_;
};

}  // namespace rg
