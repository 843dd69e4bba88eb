// DinoGait: poses a dinosaur model from plain inputs — how fast it strides, how hard it bites,
// how far it has fallen, and where a shot has just made it flinch — so an animator (or a test)
// drives it with numbers alone.
//
// It moves the model's direct children "Object06" (the body), "head" (and its "jaw"), "tail" and
// the legs: "leg_left"/"leg_right" on two legs, "leg_front_left", "leg_front_right",
// "leg_back_left", "leg_back_right" on four (diagonal pairs step together). A missing part is
// left alone. Poses are laid over the rest pose the model was built in.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/world/PosedPart.h"

namespace rg {

class DinoGait : public Component {
  public:
    // How a species moves; the model builders set it.
    struct Shape {
        float walkStrideRate = 1.2f;   // strides per second at a walk (the animator's "Walk")
        float runStrideRate = 2.6f;    // and at a run ("Run")
        float swingDegrees = 28.0f;    // leg swing either side of rest
        float lungeDistance = 0.45f;   // how far the head reaches forward in a full attack
        float jawOpenDegrees = 35.0f;  // how wide the jaw gapes between snaps
        float fallDrop = 0.75f;        // how far the hips sink once it lies on its side
        // How far the body tips nose-up about the hips in a full attack: a raptor rears against
        // the wagon's side; negative ducks the head (a triceratops lowers its horns to butt).
        float rearDegrees = 0.0f;
        float fallSlide = 0.0f;  // how far the body slides on along its heading as it falls
    };

    const Shape& shape() const { return shape_; }
    void setShape(const Shape& shape) { shape_ = shape; }

    // --- Inputs
    // Strides per second; 0 stands still (the legs return to rest). Negative reads as 0.
    float strideRate() const { return strideRate_; }
    void setStrideRate(float rate);
    // 0..1 (clamped): how much of the attack shows — the body leans in, the head lunges forward
    // and the jaw snaps, about twice a second. 0 is no attack.
    float attackWeight() const { return attack_; }
    void setAttackWeight(float weight);
    // 0..1 (clamped): how far the death fall has gone — at 1 the body lies on its left side on
    // the ground and the legs, tail and head are still. It overrides stride and attack.
    float fallWeight() const { return fall_; }
    void setFallWeight(float weight);
    // 0..1 (clamped): a flinch from a hit, at its strongest at 1. A head flinch snaps the head up
    // and back; a body flinch rolls the body away from the side struck (`side` > 0: from the
    // animal's right, < 0: from its left; 0 recoils straight back). Both give way to the fall.
    float headFlinch() const { return headFlinch_; }
    void setHeadFlinch(float weight);
    float bodyFlinch() const { return bodyFlinch_; }
    void setBodyFlinch(float weight, float side);

    void awake() override;
    void update() override;
    std::string describe() const override;

  private:
    void pose();

    Shape shape_;
    float strideRate_ = 1.6f;
    float attack_ = 0.0f;
    float fall_ = 0.0f;
    float headFlinch_ = 0.0f;
    float bodyFlinch_ = 0.0f;
    float flinchSide_ = 0.0f;   // -1..1
    float stridePhase_ = 0.0f;  // radians
    float bitePhase_ = 0.0f;    // radians
    PosedPart body_, head_, jaw_, tail_;
    std::array<PosedPart, 4> legs_;  // left, right (or front pair), then the back pair
    std::array<float, 4> legSign_{};
    int legCount_ = 0;
};

}  // namespace rg
