#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"

namespace rg {

void AnimatedComponent::onEnable() {
    AnimationSystem::of(gameObject().engine()).add(*this);
}

void AnimatedComponent::onDisable() {
    // At engine teardown the system may already be gone; it took its list with it.
    if (AnimationSystem* system = AnimationSystem::existing(gameObject().engine())) system->remove(*this);
}

}  // namespace rg
