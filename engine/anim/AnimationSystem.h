// AnimationSystem: advances one engine's enabled animators and clip players once a frame.
//
// Each engine gets its own, a hidden persistent object made when the first animated component is
// enabled. It keeps a packed list of the enabled ones (filled on enable, emptied on disable) and
// ticks them in the frame phase after lateUpdate, so flags set by any update or lateUpdate show in
// the same frame's pose.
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

    // --- The list (AnimatedComponent's onEnable/onDisable call these)
    void add(AnimatedComponent& component);     // already listed: ignored
    void remove(AnimatedComponent& component);  // not listed: ignored
    std::size_t count() const;                  // enabled animated components

    // Advances every listed component by the frame's game seconds (the phase hook calls it).
    // Components enabled during the tick wait for the next frame; disabled ones are skipped.
    void tick(float gameSeconds);

    void awake() override;
    void onDestroy() override;
    std::string describe() const override;

  private:
    void compact();

    std::vector<AnimatedComponent*> items_;  // null marks one removed during a tick
    bool ticking_ = false;
    bool hasHoles_ = false;
    PhaseHookHandle hook_;
};

}  // namespace rg
