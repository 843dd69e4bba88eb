// AnimationSystem: advances one engine's enabled animators and clip players once a frame, in the
// Animation phase (after lateUpdate, before tweens), so flags set by any update or lateUpdate show
// in the same frame's pose.
//
// Each engine gets its own, a hidden persistent object made when the first animated component is
// enabled. It walks the engine's registry of enabled AnimatedComponents.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace rg {

class AnimatedComponent;

class AnimationSystem final : public Component {
  public:
    // --- Finding the system
    static AnimationSystem& of(Engine& engine);  // made on first use
    static AnimationSystem* existing(Engine& engine);

    std::size_t count() const;  // enabled animated components

    // Advances every enabled animated component by the frame's game seconds (the system hook
    // calls it). Components enabled during the tick wait for the next frame; those disabled
    // during it are passed over.
    void tick(float gameSeconds);

    void awake() override;
    void onDestroy() override;
    std::string describe() const override;

  private:
    std::vector<AnimatedComponent*> visiting_;  // the registry as the tick began
    PhaseHookHandle hook_;
};

}  // namespace rg
