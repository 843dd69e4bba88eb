/*
 * Translates the animator's blended state weights into the gait's stride, attack and fall inputs.
 */
#include "game/world/DinoGaitAnimation.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "game/world/DinoGait.h"

namespace rg {

void DinoGaitAnimation::awake() {
    gait_ = getComponent<DinoGait>();
    if (!gait_) log::warn("'{}' has a DinoGaitAnimation but no DinoGait to pose", gameObject().path());
}

void DinoGaitAnimation::applyAnimatorPose(const AnimatorPose& pose) {
    DinoGait* gait = gait_.get();
    if (!gait) return;
    const DinoGait::Shape& shape = gait->shape();
    // Weights blend the rates: half Walk and half Run at the default shape gives 0.5 * 1.2 + 0.5 *
    // 2.6 = 1.9 strides per second.
    gait->setStrideRate(pose.weight("Walk") * shape.walkStrideRate +
                        pose.weight("Run") * shape.runStrideRate);
    gait->setAttackWeight(pose.weight("Attack"));
    // The body topples slowly at first and fastest as it meets the ground.
    gait->setFallWeight(pose.weight("Die") * evaluateEase(Ease::InQuad, pose.normalizedTime("Die")));
}

std::string DinoGaitAnimation::describe() const {
    return gait_ ? std::string() : std::string("gait=none");
}

}  // namespace rg
