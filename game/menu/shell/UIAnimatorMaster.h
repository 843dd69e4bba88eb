// UIAnimatorMaster: plays a menu element's show transition each time it becomes active and its
// hide transition each time it becomes inactive (pop, slide in from a side, or fade).
//
// The element starts in its hidden pose, so its first showing animates too. Starting a
// transition stops the one still running, so a quick show-hide-show ends where the last call
// says. A hidden element keeps moving to its hidden pose while inactive.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/shell/TransitionType.h"

namespace rg {

class UIAnimatorMaster : public Component {
  public:
    static constexpr float kHideSlideSeconds = 0.1f;
    static constexpr float kHiddenScale = 0.1f;
    static constexpr float kSlideShare = 0.3f;  // of the screen's width or height

    TransitionType myTransitionType = TransitionType::slideUpIn;  // set in the scene

    // --- State
    TransitionType transitionType() const { return myTransitionType; }
    // Where the slides bring the element back to, in world space (screen pixels for UI).
    glm::vec3 restPosition() const;
    bool transitionRunning() const { return transition_.isActive(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    void enable();
    void disable();
    void play(Tween tween);

    glm::vec3 initialPosition{0.0f};  // world position at creation
    // The same place as a RectTransform's anchored position: still right after the canvas is
    // laid out for a resized window, where a world position would not be.
    glm::vec2 initialAnchored{0.0f};
    bool anchored_ = false;
    float scaleFactor = 1.0f;
    float timeDuration = 0.5f;  // seconds of every show, and of the pop's hide
    Tween transition_;
};

}  // namespace rg
