// Animator: a component that runs an AnimatorController's states from named bool parameters and
// drives the pose of its model through the AnimatorPoseTarget components on its object.
//
// Each frame (in the animation phase) it takes at most one transition — those from any state are
// tried first, then those of the state it is in — and blends towards the new state over the
// transition's blend time. During a blend the new state's weight rises linearly from where it was
// to 1 while every other state fades in proportion, so a transition that interrupts another
// starts from the blended pose, with no jump. Every state with weight above 0 advances its own
// normalised time; a state entered from weight 0 starts at time 0.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPoseTarget.h"

namespace rg {

class Animator final : public AnimatedComponent {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // --- Controller: starts it afresh in its first state with every parameter false
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- Parameters (a name the controller lacks is ignored and logged once per animator)
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;  // false for an unknown name

    // --- States
    // The state it is in, or blending towards; empty without a controller.
    std::string_view currentState() const;
    bool isInTransition() const { return blending_; }
    float weight(std::string_view state) const;          // 0 for an unknown state
    float normalizedTime(std::string_view state) const;  // 0 for an unknown state

    void advance(float seconds) override;
    std::string describe() const override;

  private:
    struct Track {
        float weight = 0;
        float weightAtBlendStart = 0;
        float time = 0;  // normalised
    };

    void enter(int state, float blendSeconds);
    void blend(float seconds);
    void advanceTimes(float seconds);
    void applyPose();
    void reportUnknown(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<bool[]> parameters_;
    std::vector<Track> tracks_;                 // one per state
    std::vector<AnimatorStateSample> samples_;  // one per state, handed to the pose targets
    int current_ = -1;
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendSeconds_ = 0;
    mutable std::vector<std::string> reported_;  // unknown parameter names already logged
};

}  // namespace rg
