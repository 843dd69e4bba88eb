// VirtualStick: a thumb stick on the screen. While a finger holds its area, value() is where the
// finger is from where it landed, as a vector up to length 1 (x right, y up, in canvas terms); let
// go, it reads 0. The base shown under the thumb moves to where it lands and the knob follows the
// finger; both go home when it lifts.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace rg {

class RectTransform;

class VirtualStick : public Component, public PressHandler, public DragHandler {
  public:
    float radius = 110.0f;   // reference pixels from the centre to a full push
    float deadZone = 0.12f;  // pushes shorter than this (of a full one) read 0

    // --- Reading
    glm::vec2 value() const { return value_; }
    bool held() const { return finger_ >= 0; }

    // --- What shows it: children of the stick's area, centred on their anchors. Optional.
    void setBase(RectTransform* base);  // its present place is its home
    void setKnob(RectTransform* knob);  // a child of the base, moved within it

    void onDisable() override;
    // `value=0.5,0 held=true`
    std::string describe() const override;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    bool dragsWithoutThreshold() const override { return true; }

  private:
    void follow(glm::vec2 windowPoint);
    void letGo();

    int finger_ = -1;
    glm::vec2 landing_{0.0f};  // window pixels
    glm::vec2 value_{0.0f};
    Ref<RectTransform> base_;
    Ref<RectTransform> knob_;
    glm::vec2 baseHome_{0.0f};
};

}  // namespace rg
