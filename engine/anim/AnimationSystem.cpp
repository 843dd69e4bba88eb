#include "engine/anim/AnimationSystem.h"

#include <exception>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDump.h"

namespace rg {

AnimationSystem* AnimationSystem::existing(Engine& engine) {
    return findEngineService<AnimationSystem>(engine);
}

AnimationSystem& AnimationSystem::of(Engine& engine) {
    return engineService<AnimationSystem>(engine, "[Animation]");
}

void AnimationSystem::awake() {
    Engine& engine = gameObject().engine();
    hook_ = engine.addSystem(FrameSystem::Animation, [this, &engine] { tick(engine.time().deltaTime); });
}

void AnimationSystem::onDestroy() {
    gameObject().engine().removePhaseHook(hook_);
}

std::size_t AnimationSystem::count() const {
    return gameObject().engine().registry<AnimatedComponent>().size();
}

void AnimationSystem::tick(float gameSeconds) {
    // Pose targets are game code and may switch animated components on or off, which reorders the
    // registry: walk a copy (its capacity stays, so a steady frame allocates nothing).
    const auto listed = gameObject().engine().registry<AnimatedComponent>();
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

std::string AnimationSystem::describe() const {
    return "animated=" + std::to_string(count());
}

}  // namespace rg
