/*
 * Turns a hit into a short flash and recoil. OnTakenHit swaps the hide's material and restarts the
 * countdown in left_; update runs it down, feeds the shrinking weight to the gait and finally puts
 * the hide's material back.
 */
#include "game/world/DinoFlinch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DinoGait.h"
#include "kits/character/HitRecord.h"

namespace rg {

void DinoFlinch::awake() {
    if (GameObject* hide = gameObject().find("Object06")) hide_.reset(hide->getComponent<MeshRenderer>());
    gait_.reset(getComponent<DinoGait>());
    flash_ = std::make_shared<const Material>(
        Material{"flinch", glm::vec4(1.0f), glm::vec3(0.35f, 0.3f, 0.28f), false});
}

void DinoFlinch::OnTakenHit(const HitRecord& hit) {
    // Only the first hit of a flinch saves the material; a second one during the flash would
    // otherwise save the flash itself and leave the hide pale.
    if (left_ <= 0.0f && hide_) {
        worn_ = hide_->material();
        hide_->setMaterial(flash_);
    }
    left_ = kSeconds;
    head_ = hit.type == HitType::Head;
    // Which flank the shot met, from where it struck against the animal's own right: a shot that
    // lands near the spine recoils it straight back.
    const Transform& self = transform();
    const float across = glm::dot(hit.position - self.position(), self.right());
    side_ = std::clamp(across / 0.4f, -1.0f, 1.0f);
    pose();
}

void DinoFlinch::update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - Time::deltaTime());
    pose();
    if (left_ <= 0.0f && hide_) hide_->setMaterial(worn_);
}

void DinoFlinch::pose() const {
    if (!gait_) return;
    const float weight = left_ / kSeconds;
    // Both flinches are written each time, so a body hit straight after a head hit clears the
    // head's.
    gait_->setHeadFlinch(head_ ? weight : 0.0f);
    gait_->setBodyFlinch(head_ ? 0.0f : weight, side_);
}

std::string DinoFlinch::describe() const {
    return std::string("flinching=") + (left_ > 0.0f ? "true" : "false") +
           " where=" + (head_ ? "head" : "body");
}

}  // namespace rg
