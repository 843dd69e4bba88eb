// DinoBodyPart: sits beside a dinosaur's collider and passes each shot that strikes it on to the
// dinosaur. DinoAI puts one on every object that carries one of its colliders, one per object,
// so a shot there is dealt once however many colliders the object has.
#pragma once

#include <functional>
#include <string>

#include "kits/character/HitReceiver.h"

namespace rg {

class DinoBodyPart : public HitReceiver {
  public:
    std::function<void(const HitRecord&)> throwAction;  // empty until the dinosaur sets it

    void OnHit(const HitRecord& hit) override;
    // `bound=true`
    std::string describe() const override;
};

}  // namespace rg
