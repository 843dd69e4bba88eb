/*
 * Copies the hide's material to the other meshes whenever it is swapped for another.
 */
#include "game/world/DinoHide.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

void DinoHide::awake() {
    GameObject* body = gameObject().find("Object06");
    // Only a direct child counts as the hide.
    if (body == nullptr || body->parent() != &gameObject()) return;
    hide_ = body->getComponent<MeshRenderer>();
    for (MeshRenderer* renderer : gameObject().getComponentsInChildren<MeshRenderer>(true)) {
        if (&renderer->gameObject() != body) limbs_.emplace_back(renderer);
    }
    // Starting from the current material leaves the limbs as built until the hide's first change.
    if (hide_) worn_ = hide_->material();
}

void DinoHide::lateUpdate() {
    if (!hide_ || hide_->material() == worn_) return;
    worn_ = hide_->material();
    for (const Ref<MeshRenderer>& limb : limbs_) {
        if (limb) limb->setMaterial(worn_);
    }
}

std::string DinoHide::describe() const {
    return fmt::format("material=\"{}\" limbs={}", worn_ ? worn_->name : std::string(), limbs_.size());
}

}  // namespace rg
