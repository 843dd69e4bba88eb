// PoseFall: a character's death weight eased over time — the fall when it dies, getting up when
// it comes back — through the CharacterPose of its model.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class CharacterPose;

class PoseFall {
  public:
    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kRiseSeconds = 0.5f;

    // Eases the pose of `owner`'s model (its object or a child) to `dieWeight` in a routine of
    // `owner`; at once when the owner's object is inactive. Replaces a fall still under way.
    // Nothing when the model has no pose.
    void start(Component& owner, float dieWeight);

    // The pose of a character's model: on the object or below it (inactive parts included); null
    // when there is none.
    static CharacterPose* poseOf(const GameObject& character);

  private:
    RoutineHandle routine_;
};

}  // namespace rg
