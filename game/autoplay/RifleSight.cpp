/*
 * Casts a trial shot from the rifle's camera and reports whether the target is the first thing
 * struck, or no while the rifle or its camera is absent.
 */
#include "game/autoplay/RifleSight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/character/Shot.h"
#include "kits/character/SniperRifle.h"

namespace rg {

RifleSight::RifleSight(SniperRifle& rifle) : rifle_(&rifle) {}

bool RifleSight::ready() const {
    return rifle_ && rifle_->camera();
}

glm::vec3 RifleSight::eye() const {
    return ready() ? rifle_->camera()->transform().position() : glm::vec3(0.0f);
}

bool RifleSight::reaches(const GameObject& target, const glm::vec3& point) const {
    if (!ready()) return false;
    const auto hit = castShot(rifle_->gameObject().engine(), rifle_->shotAlong(point - eye()));
    // The collider struck may belong to a child such as a head, so the climb through the parents
    // credits the hit to the target.
    for (const GameObject* struck = hit ? hit->object : nullptr; struck; struck = struck->parent()) {
        if (struck == &target) return true;
    }
    return false;
}

}  // namespace rg
