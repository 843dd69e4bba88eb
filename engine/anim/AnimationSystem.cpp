#include "engine/anim/AnimationSystem.h"

#include <exception>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDump.h"

namespace rg {

AnimationSystem* AnimationSystem::existing(Engine& engine) {
    return engine.findContext<AnimationSystem>();
}

AnimationSystem& AnimationSystem::of(Engine& engine) {
    return engine.context<AnimationSystem>();
}

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine.addSystem(FrameSystem::Animation, [this, &engine] { tick(engine.time().deltaTime); });
}

std::size_t AnimationSystem::count() const {
    return engine_.registry<AnimatedComponent>().size();
}

void AnimationSystem::tick(float gameSeconds) {
    // Pose targets are game code and may switch animated components on or off, which reorders the
    // registry: walk a copy (its capacity stays, so a steady frame allocates nothing).
    const auto listed = engine_.registry<AnimatedComponent>();
    visiting_.assign(listed.begin(), listed.end());
    for (AnimatedComponent* item : visiting_) {
        if (!item->isActiveAndEnabled()) continue;
        // One faulty component must not stop the others.
        try {
            item->advance(gameSeconds);
        } catch (const std::exception& e) {
            log::error("advance of {} on '{}' threw: {}", typeName(*item), item->gameObject().path(),
                       e.what());
        }
    }
}

}  // namespace rg
