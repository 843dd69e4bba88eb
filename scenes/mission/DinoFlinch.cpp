/*
 * Swaps the hide's material and shrinks the body when a hit arrives, then eases the size back over
 * the frames that follow and restores the material.
 */
#include "scenes/mission/DinoFlinch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

void DinoFlinch::awake() {
    if (GameObject* hide = gameObject().find("Object06")) hide_.reset(hide->getComponent<MeshRenderer>());
    flash_ = std::make_shared<const Material>(
        Material{"flinch", glm::vec4(1.0f), glm::vec3(0.35f, 0.3f, 0.28f), false});
}

void DinoFlinch::OnTakenHit(const HitRecord&) {
    // A hit during a flinch only restarts the timer; saving the material again would store the
    // flash as the hide's own.
    if (left_ <= 0.0f && hide_) {
        worn_ = hide_->material();
        hide_->setMaterial(flash_);
    }
    left_ = kSeconds;
}

void DinoFlinch::update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - Time::deltaTime());
    // Halfway through, the scale is 0.97; it ends at exactly 1, overriding any other scale on the
    // root.
    transform().setLocalScale(glm::vec3(1.0f - kShrink * left_ / kSeconds));
    if (left_ <= 0.0f && hide_) hide_->setMaterial(worn_);
}

std::string DinoFlinch::describe() const {
    return std::string("flinching=") + (left_ > 0.0f ? "true" : "false");
}

}  // namespace rg
