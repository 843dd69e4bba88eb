/*
 * Passes a hit to the bound callback and drops it while none is bound.
 */
#include "game/mission/DinoBodyPart.h"

namespace rg {

void DinoBodyPart::OnHit(const HitRecord& hit) {
    if (throwAction) throwAction(hit);
}

std::string DinoBodyPart::describe() const {
    return throwAction ? "bound=true" : "bound=false";
}

}  // namespace rg
