#include "scenes/models/CameraPan.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace rg {

std::shared_ptr<const TransformClip> cameraPanClip(glm::quat rest, float amplitudeDegrees,
                                                   float periodSeconds) {
    const float quarter = std::max(periodSeconds, 0.1f) / 4.0f;
    auto turned = [&](float yaw) { return Transform::euler({0.0f, yaw, 0.0f}) * rest; };
    // A sine wave is an out-sine rise from the middle to a peak and an in-sine return to the
    // middle, so four eased quarters trace the swing exactly.
    return std::make_shared<TransformClip>(
        std::vector<PositionKey>{},
        std::vector<RotationKey>{{0.0f, rest},
                                 {quarter, turned(amplitudeDegrees), Ease::OutSine},
                                 {2.0f * quarter, rest, Ease::InSine},
                                 {3.0f * quarter, turned(-amplitudeDegrees), Ease::OutSine},
                                 {4.0f * quarter, rest, Ease::InSine}});
}

}  // namespace rg
