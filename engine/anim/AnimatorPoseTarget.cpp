/*
 * Both lookups scan the samples in order: the first entry with a matching name answers, and an
 * unknown name gives 0.
 */
#include "engine/anim/AnimatorPoseTarget.h"

namespace rg {

float AnimatorPose::weight(std::string_view state) const {
    for (const AnimatorStateSample& s : states) {
        if (s.state == state) return s.weight;
    }
    return 0;
}

float AnimatorPose::normalizedTime(std::string_view state) const {
    for (const AnimatorStateSample& s : states) {
        if (s.state == state) return s.normalizedTime;
    }
    return 0;
}

}  // namespace rg
