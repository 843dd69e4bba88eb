#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace rg {

// Colliders below pick their body when they are enabled; a body that comes or goes later tells them.
void Rigidbody::refreshColliders() {
    for (Collider* collider : gameObject().getComponentsInChildren<Collider>()) {
        if (collider->isActiveAndEnabled()) collider->refreshBody();
    }
}

void Rigidbody::onEnable() {
    refreshColliders();
}

void Rigidbody::onDisable() {
    leaving_ = true;
    refreshColliders();
    leaving_ = false;
}

std::string Rigidbody::describe() const {
    return kinematic_ ? "kinematic=true" : "kinematic=false";
}

}  // namespace rg
