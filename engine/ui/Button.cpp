/*
 * Counts the pointers pressing and hovering over the button, derives one state from those counts,
 * and fades the target's tint towards that state's colour. Nothing is pushed when the state
 * changes: update works it out anew each time and fadeTo notices a different tint.
 */
#include "engine/ui/Button.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace rg {

Graphic* Button::targetGraphic() const {
    if (Graphic* set = target_.get()) return set;
    return getComponent<Graphic>();
}

void Button::press() {
    if (interactable_ && isActiveAndEnabled()) onClick_.invoke();
}

// The order of the checks is the priority: a button both selected and hovered shows as Selected,
// and a press outranks both.
SelectionState Button::state() const {
    if (!interactable_) return SelectionState::Disabled;
    if (presses_ > 0) return SelectionState::Pressed;
    const EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == &gameObject()) return SelectionState::Selected;
    if (hovers_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

glm::vec4 Button::stateTint(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal:
            return colors_.normalColor * colors_.colorMultiplier;
        case SelectionState::Highlighted:
            return colors_.highlightedColor * colors_.colorMultiplier;
        case SelectionState::Pressed:
            return colors_.pressedColor * colors_.colorMultiplier;
        case SelectionState::Selected:
            return colors_.selectedColor * colors_.colorMultiplier;
        case SelectionState::Disabled:
            return colors_.disabledColor * colors_.colorMultiplier;
    }
    return glm::vec4(1.0f);
}

void Button::fadeTo(glm::vec4 tint, bool instant) {
    Graphic* target = targetGraphic();
    if (instant || colors_.fadeDuration <= 0.0f) {
        // Equal ends keep the next update from starting a fade towards the same tint.
        fadeFrom_ = fadeToward_ = tint;
        fadeElapsed_ = colors_.fadeDuration;
        if (target) target->setTint(tint);
        return;
    }
    if (tint != fadeToward_) {
        // A fade that is interrupted goes on from the tint now showing, so the colour does not
        // jump.
        fadeFrom_ = target ? target->tint() : fadeToward_;
        fadeToward_ = tint;
        fadeElapsed_ = 0.0f;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    const float t = glm::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
    if (target) target->setTint(glm::mix(fadeFrom_, fadeToward_, t));
}

void Button::onEnable() {
    fadeTo(stateTint(state()), true);
}

void Button::onDisable() {
    presses_ = 0;
    hovers_ = 0;
    // Passes the resting state rather than calling state, which could still answer Selected.
    fadeTo(stateTint(interactable_ ? SelectionState::Normal : SelectionState::Disabled), true);
}

void Button::update() {
    fadeTo(stateTint(state()), false);
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    ++presses_;
}

void Button::onPointerUp(const PointerEvent&) {
    // A press that began while the button was not interactable was never counted, so its release
    // must not take the count below zero.
    if (presses_ > 0) --presses_;
}

void Button::onPointerClick(const PointerEvent&) {
    press();
}

void Button::onPointerExit() {
    if (hovers_ > 0) --hovers_;
}

std::string Button::describe() const {
    return std::string("interactable=") + (interactable_ ? "true" : "false");
}

}  // namespace rg
