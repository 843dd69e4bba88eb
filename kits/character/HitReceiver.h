// HitReceiver: a component that hears the shots striking a collider on its own object.
#pragma once

#include "engine/core/Component.h"
#include "kits/character/HitRecord.h"

namespace rg {

// Every enabled HitReceiver on the struck collider's object gets the hit, in component order; two
// receivers on one object both hear it. A dinosaur puts one beside each of its colliders.
class HitReceiver : public Component {
  public:
    virtual void OnHit(const HitRecord& hit) = 0;
};

}  // namespace rg
