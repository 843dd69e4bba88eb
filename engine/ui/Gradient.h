// Gradient: tints the Image or Text on the same object from one colour to another.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

// Global spans the gradient over the element's whole rect; Local repeats it on each glyph of a
// text (for an image the two look the same).
enum class GradientMode { Global = 0, Local = 1 };

class Gradient : public Component {
  public:
    Gradient() = default;
    Gradient(glm::vec4 first, glm::vec4 second, GradientMode mode = GradientMode::Global)
        : color1(first), color2(second), mode(mode) {}

    glm::vec4 color1{1.0f};  // top (or left), multiplied with the element's colour
    glm::vec4 color2{1.0f};  // bottom (or right)
    GradientMode mode = GradientMode::Global;
    GradientDirection direction = GradientDirection::Vertical;
};

}  // namespace rg
