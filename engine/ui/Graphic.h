// Graphic: what Image and Text share — a colour, a tint the button transitions set, and whether
// touches stop on it.
#pragma once

#include <glm/vec4.hpp>

#include <string>

#include "engine/core/Component.h"

namespace rg {

class RectTransform;

class Graphic : public Component {
  public:
    // --- Colour (RGBA, straight alpha). The player sees colour x tint, clamped to 0..1.
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint) { tint_ = tint; }  // set by a Button's colour transitions
    glm::vec4 displayedColor() const;

    // --- Touches. A graphic that is not drawn (disabled) never catches a touch.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool catches) { raycastTarget_ = catches; }

    // The object's RectTransform; null when the object has a plain Transform (then it is not drawn).
    RectTransform* rectTransform() const;

  protected:
    Graphic() = default;

  private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

// "(0.5,0.5,0.5,1)" — colours as the scene dump prints them.
std::string formatColor(glm::vec4 color);

}  // namespace rg
