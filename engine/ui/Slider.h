// Slider: a value between min and max shown by a fill rect (a bar such as the train's damage).
// When interactable, pressing or dragging along it sets the value from the finger's position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace rg {

class RectTransform;

class Slider : public Component, public PressHandler, public DragHandler {
  public:
    Slider() = default;

    // --- Range and value (the value always lies within the range)
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);  // swapped when given the wrong way round
    float value() const { return value_; }
    void setValue(float value);               // clamped; onValueChanged when it changed
    void setValueWithoutNotify(float value);  // clamped; no notification
    float normalizedValue() const;            // 0..1 (0 for an empty range)

    Event<float>& onValueChanged() { return onValueChanged_; }

    // The rect stretched from the left edge to the value (its anchors are set; sizeDelta kept).
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* fill);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // `value=75 range=0..100`
    std::string describe() const override;

    void onPointerDown(const PointerEvent& e) override { followFinger(e); }
    void onDrag(const PointerEvent& e) override { followFinger(e); }
    bool dragsWithoutThreshold() const override { return true; }

  private:
    void store(float value, bool notify);
    void updateFill();
    void followFinger(const PointerEvent& e);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool interactable_ = true;
    Ref<RectTransform> fill_;
    Event<float> onValueChanged_;
};

}  // namespace rg
