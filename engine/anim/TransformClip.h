// TransformClip: keyed motion of one transform — position keys and rotation keys, each with a time
// and the easing of the move that arrives at it. Plain data, shared by the players that use it.
//
//   auto pan = std::make_shared<TransformClip>(std::vector<PositionKey>{},
//       std::vector<RotationKey>{{0.f, rest}, {6.f, yawed, Ease::OutSine}, {12.f, rest, Ease::InSine}});
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Ease.h"

namespace rg {

struct PositionKey {
    float time = 0;  // seconds from the start of the clip
    glm::vec3 position{0.0f};
    Ease ease = Ease::Linear;  // shapes the move from the previous key to this one
};

struct RotationKey {
    float time = 0;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Ease ease = Ease::Linear;  // the shortest way round; eases that overshoot stop at the keys
};

class TransformClip {
  public:
    TransformClip() = default;
    // Keys are sorted by time (keys of equal time keep their order: the later one wins after it).
    // Negative or non-finite times count as 0.
    TransformClip(std::vector<PositionKey> positions, std::vector<RotationKey> rotations);

    // Seconds to the last key of either kind; 0 for a clip without keys.
    float length() const { return length_; }
    bool movesPosition() const { return !positions_.empty(); }
    bool movesRotation() const { return !rotations_.empty(); }
    std::span<const PositionKey> positionKeys() const { return positions_; }
    std::span<const RotationKey> rotationKeys() const { return rotations_; }

    // The pose at `seconds`: before the first key it is the first key's, after the last the last's.
    // Without keys of that kind: the zero position, the identity rotation.
    glm::vec3 positionAt(float seconds) const;
    glm::quat rotationAt(float seconds) const;

  private:
    std::vector<PositionKey> positions_;
    std::vector<RotationKey> rotations_;
    float length_ = 0;
};

}  // namespace rg
