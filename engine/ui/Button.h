// Button: a control that calls its click listeners when tapped, and tints its target image by
// state (normal, highlighted, pressed, selected, disabled) with a short colour fade.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace rg {

// The tints of the states. Each is multiplied by colorMultiplier and then by the target's colour;
// values above 1 are allowed (the product is clamped when drawn).
struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time; 0 switches at once
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Button : public Component, public PressHandler {
  public:
    Button() = default;

    // --- Clicking
    Event<>& onClick() { return onClick_; }
    // Calls the click listeners as if the player tapped it; nothing when not interactable or inactive.
    void press();

    // --- Interactable (a non-interactable button still stops touches but ignores them)
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // --- Colour transitions
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors) { colors_ = colors; }
    // The graphic tinted; the Image on this object unless set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { target_ = graphic; }
    SelectionState state() const;

    // `interactable=true`
    std::string describe() const override;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerEnter() override { ++hovers_; }
    void onPointerExit() override;

  private:
    glm::vec4 stateTint(SelectionState state) const;
    void fadeTo(glm::vec4 tint, bool instant);

    Event<> onClick_;
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool interactable_ = true;
    int presses_ = 0;  // fingers down on it
    int hovers_ = 0;
    glm::vec4 fadeFrom_{1.0f};
    glm::vec4 fadeToward_{1.0f};
    float fadeElapsed_ = 0.0f;
};

}  // namespace rg
