// Rigidbody: makes the colliders on its object and below it one body, and carries the kinematic switch.
//
// The game runs no dynamics (no gravity, forces or collision response): every body, kinematic or
// not, is where its transform puts it, and is moved by moving the transform. What the body changes:
// its colliders never report each other, and trigger events for any of them are also delivered to
// the components of the body's own object (a dinosaur's root hears what its head touched). The
// kinematic flag is kept for the game to set and read (a dead dinosaur turns kinematic) and is
// shown in the scene dump; a non-kinematic body behaves exactly like a kinematic one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class Rigidbody : public Component {
  public:
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic) { kinematic_ = kinematic; }

    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    friend class Collider;

    void refreshColliders();

    bool kinematic_ = false;
    bool leaving_ = false;  // during onDisable: its colliders look for another body
};

}  // namespace rg
