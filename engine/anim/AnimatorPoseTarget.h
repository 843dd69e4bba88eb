// AnimatorPoseTarget: what a model's pose component implements to be driven by the Animator on
// its object. The animator knows no model: each frame it hands every enabled pose target on its
// own object the weight and normalised time of each state, and the model poses itself from them.
//
//   class DinoGaitAnimation : public Component, public AnimatorPoseTarget {
//       void applyAnimatorPose(const AnimatorPose& pose) override {
//           gait->setStrideRate(1.2f * pose.weight("Walk") + 2.6f * pose.weight("Run"));
//       }
//   };
#pragma once

#include <span>
#include <string_view>

namespace rg {

struct AnimatorStateSample {
    std::string_view state;    // the state's name, as in its controller
    float weight = 0;          // 0..1; the weights of all states add up to 1
    float normalizedTime = 0;  // 0..1 through the state's cycle (wraps when looping, holds at 1 otherwise)
};

struct AnimatorPose {
    std::span<const AnimatorStateSample> states;  // every state of the controller, in its order

    // A state's weight or normalised time by name; 0 for a state the controller does not have.
    float weight(std::string_view state) const;
    float normalizedTime(std::string_view state) const;
};

class AnimatorPoseTarget {
  public:
    // Called once a frame, after the animator has moved on, while this target's component is enabled.
    virtual void applyAnimatorPose(const AnimatorPose& pose) = 0;

  protected:
    ~AnimatorPoseTarget() = default;
};

}  // namespace rg
