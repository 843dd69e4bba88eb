#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/AnimatedComponent.h"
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

// The one place the system joins the frame. It shares the Tweens phase (after lateUpdate) until
// the engine has a phase of its own for animation; hooks of one phase run in the order they were
// added, so it runs ahead of the tween runner whenever it was made first.
void AnimationSystem::awake() {
    Engine& engine = gameObject().engine();
    hook_ = engine.addPhaseHook(FramePhase::Tweens, [this, &engine] { tick(engine.time().deltaTime); });
}

void AnimationSystem::onDestroy() {
    gameObject().engine().removePhaseHook(hook_);
    for (AnimatedComponent* item : items_) {
        if (item) item->animationSlot_ = 0;
    }
    items_.clear();
}

void AnimationSystem::add(AnimatedComponent& component) {
    if (component.animationSlot_ != 0) return;
    items_.push_back(&component);
    component.animationSlot_ = static_cast<std::uint32_t>(items_.size());
}

void AnimationSystem::remove(AnimatedComponent& component) {
    if (component.animationSlot_ == 0) return;
    const std::size_t index = component.animationSlot_ - 1;
    component.animationSlot_ = 0;
    if (ticking_) {
        // The tick is walking the list by index: leave a hole and close it afterwards.
        items_[index] = nullptr;
        hasHoles_ = true;
        return;
    }
    // Order does not matter between animated components, so the last one fills the gap.
    items_[index] = items_.back();
    items_.pop_back();
    if (index < items_.size()) items_[index]->animationSlot_ = static_cast<std::uint32_t>(index + 1);
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const AnimatedComponent* c) { return c != nullptr; }));
}

void AnimationSystem::tick(float gameSeconds) {
    ticking_ = true;
    const std::size_t listed = items_.size();
    for (std::size_t i = 0; i < listed; ++i) {
        AnimatedComponent* item = items_[i];
        if (!item) continue;
        // One faulty component must not stop the others or leave the list marked as ticking.
        try {
            item->advance(gameSeconds);
        } catch (const std::exception& e) {
            log::error("advance of {} on '{}' threw: {}", typeName(*item), item->gameObject().path(),
                       e.what());
        }
    }
    ticking_ = false;
    if (hasHoles_) compact();
}

void AnimationSystem::compact() {
    std::erase(items_, nullptr);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->animationSlot_ = static_cast<std::uint32_t>(i + 1);
    hasHoles_ = false;
}

std::string AnimationSystem::describe() const {
    return "animated=" + std::to_string(count());
}

}  // namespace rg
