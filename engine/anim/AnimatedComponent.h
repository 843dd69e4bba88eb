// AnimatedComponent: the base of components the animation phase advances (animators, clip players).
//
// Enabling one puts it on its engine's AnimationSystem list and disabling takes it off, so the
// phase visits only what is enabled and never walks the scene tree.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace rg {

class AnimationSystem;

class AnimatedComponent : public Component {
  public:
    // Moves on by `seconds` of game time; the AnimationSystem calls it once a frame.
    virtual void advance(float seconds) = 0;

    void onEnable() final;
    void onDisable() final;

  private:
    friend class AnimationSystem;
    std::uint32_t animationSlot_ = 0;  // index + 1 in the system's list; 0 while not listed
};

}  // namespace rg
