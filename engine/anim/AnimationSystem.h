// AnimationSystem: advances one engine's enabled animators and clip players once a frame, in the
// Animation phase (after lateUpdate, before tweens), so flags set by any update or lateUpdate show
// in the same frame's pose.
//
// Each engine gets its own, kept in the engine's context (EngineContext.h) from when the first
// animated component is enabled until the engine goes. It walks the engine's registry of enabled
// AnimatedComponents.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"

namespace rg {

class AnimatedComponent;

class AnimationSystem final {
  public:
    explicit AnimationSystem(Engine& engine);  // joins the engine's frame as its Animation system
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // --- Finding the system
    static AnimationSystem& of(Engine& engine);  // made on first use
    static AnimationSystem* existing(Engine& engine);

    std::size_t count() const;  // enabled animated components

    // Advances every enabled animated component by the frame's game seconds (the system hook
    // calls it). Components enabled during the tick wait for the next frame; those disabled
    // during it are passed over.
    void tick(float gameSeconds);

  private:
    Engine& engine_;
    std::vector<AnimatedComponent*> visiting_;  // the registry as the tick began
};

}  // namespace rg
