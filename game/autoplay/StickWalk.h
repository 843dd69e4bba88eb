// StickWalk: the autoplay player's walking thumb. It holds a finger on the stick and pushes it
// the way the player has to go — the push turned into the player's own frame, since the stick
// walks relative to where the player faces — easing off as the goal comes near.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class CharacterMotor;
class HeldFinger;
class VirtualStick;

class StickWalk {
  public:
    static constexpr float kEaseDistance = 1.0f;  // world units from the goal where the push eases off

    StickWalk() = default;
    StickWalk(VirtualStick& stick, CharacterMotor& motor);
    bool ready() const;

    // Pushes towards `goal` on the ground; lets go and returns true once the player stands within
    // `close` of it (along the ground).
    bool walkTo(const glm::vec3& goal, float close, HeldFinger& finger);
    void stop(HeldFinger& finger);

  private:
    Ref<VirtualStick> stick_;
    Ref<CharacterMotor> motor_;
};

}  // namespace rg
