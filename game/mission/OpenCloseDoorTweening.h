// OpenCloseDoorTweening: a pair of sliding doors that open sideways, each by two thirds of its width.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Transform;

class OpenCloseDoorTweening : public Component {
  public:
    static constexpr float kOpenSeconds = 0.75f;

    // --- Set in the scene: each door carries a BoxCollider
    Ref<Transform> leftDoor;
    Ref<Transform> rightDoor;

    // The left door slides along +x and the right one along -x, over 0.75 s, as moves that add to
    // whatever else moves them. A door without a box collider stays shut (logged).
    void OpenDoor();

    // `opened=true`
    std::string describe() const override;

  private:
    void slide(const Ref<Transform>& door, float direction);

    bool opened_ = false;
};

}  // namespace rg
