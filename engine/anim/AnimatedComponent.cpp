/*
 * Enabling a component looks up its engine's AnimationSystem, creating it on first use.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"

namespace rg {

void AnimatedComponent::onEnable() {
    AnimationSystem::of(gameObject().engine());
}

}  // namespace rg
