// DinoGaitAnimation: poses a dinosaur's DinoGait from the Animator on the same object — the
// stride follows the Walk and Run states at the species' own rates, the bite follows Attack, and
// the fall plays out over the Die state's time, all blended as the states blend.
#pragma once

#include <string>

#include "engine/anim/AnimatorPoseTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class DinoGait;

class DinoGaitAnimation final : public Component, public AnimatorPoseTarget {
  public:
    void awake() override;
    void applyAnimatorPose(const AnimatorPose& pose) override;
    std::string describe() const override;

  private:
    Ref<DinoGait> gait_;
};

}  // namespace rg
