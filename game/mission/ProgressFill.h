// ProgressFill: the fill that shows an action point's progress, whatever draws it — a filled
// Image on the HUD or a ProgressRing on the ground. It holds a weak handle to the component and
// reads as empty once that is destroyed.
//
//   point.progressImage = ProgressFill(ring);  // anything with fillAmount() and setFillAmount(float)
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace rg {

template <class T>
concept Fillable = std::derived_from<T, Component> && requires(T& filled, float amount) {
    { filled.fillAmount() } -> std::convertible_to<float>;
    filled.setFillAmount(amount);
};

class ProgressFill {
  public:
    ProgressFill() = default;
    template <Fillable T>
    ProgressFill(T& filled)
        : component_(&filled),
          get_(
              [target = Ref<T>(filled)] { return target ? static_cast<float>(target->fillAmount()) : 0.0f; }),
          set_([target = Ref<T>(filled)](float amount) {
              if (target) target->setFillAmount(amount);
          }) {}

    explicit operator bool() const { return static_cast<bool>(component_); }
    // The component that draws it, or null.
    Component* component() const { return component_.get(); }
    GameObject* gameObject() const { return component_ ? &component_->gameObject() : nullptr; }

    float fillAmount() const { return component_ ? get_() : 0.0f; }  // 0..1; 0 when empty
    void setFillAmount(float amount) const {
        if (component_) set_(amount);
    }

  private:
    Ref<Component> component_;
    std::function<float()> get_;
    std::function<void(float)> set_;
};

}  // namespace rg
