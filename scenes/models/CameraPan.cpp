#include "scenes/models/CameraPan.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace rg {

namespace {

// A sine wave is an out-sine rise from the middle to a peak and an in-sine return to the middle,
// so four eased quarters through `rest`, `high`, `rest`, `low` and `rest` trace it exactly.
template <class Key, class Pose>
std::vector<Key> sineKeys(Pose rest, Pose high, Pose low, float periodSeconds) {
    const float quarter = std::max(periodSeconds, 0.1f) / 4.0f;
    return {{0.0f, rest},
            {quarter, high, Ease::OutSine},
            {2.0f * quarter, rest, Ease::InSine},
            {3.0f * quarter, low, Ease::OutSine},
            {4.0f * quarter, rest, Ease::InSine}};
}

}  // namespace

std::shared_ptr<const TransformClip> cameraPanClip(glm::quat rest, float amplitudeDegrees,
                                                   float periodSeconds) {
    auto turned = [&](float yaw) { return Transform::euler({0.0f, yaw, 0.0f}) * rest; };
    return std::make_shared<TransformClip>(
        std::vector<PositionKey>{},
        sineKeys<RotationKey>(rest, turned(amplitudeDegrees), turned(-amplitudeDegrees), periodSeconds));
}

std::shared_ptr<const TransformClip> cameraGlideClip(glm::vec3 origin, glm::vec3 axis, float travel,
                                                     float periodSeconds) {
    return std::make_shared<TransformClip>(
        sineKeys<PositionKey>(origin, origin + axis * travel, origin - axis * travel, periodSeconds),
        std::vector<RotationKey>{});
}

}  // namespace rg
