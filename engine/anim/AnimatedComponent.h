// AnimatedComponent: the base of components the animation phase advances (animators, clip players).
//
// They are listed in their engine's registry while enabled, so the AnimationSystem visits only
// what is enabled and never walks the scene tree.
#pragma once

#include "engine/core/Component.h"

namespace rg {

class AnimatedComponent : public Component {
  public:
    using ListedAs = AnimatedComponent;  // enabled ones: engine.registry<AnimatedComponent>()

    // Moves on by `seconds` of game time; the AnimationSystem calls it once a frame.
    virtual void advance(float seconds) = 0;

    // Makes sure its engine has the AnimationSystem that will advance it.
    void onEnable() final;
};

}  // namespace rg
