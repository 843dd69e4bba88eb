// HealthListener: a component on a character's root that hears the character's hits, death and return.
#pragma once

#include "engine/core/Component.h"
#include "kits/character/HitRecord.h"

namespace rg {

// The root is the object carrying the CharacterMotor or the CharacterHealth. Hits reach the
// listeners there whichever collider of the character was struck; the motor (or, without one, the
// health component) tells them when the character dies or comes back. Each hook does nothing
// unless overridden.
class HealthListener : public Component {
  public:
    virtual void OnTakenHit(const HitRecord&) {}
    virtual void OnDead() {}
    virtual void OnResurrect() {}
};

}  // namespace rg
