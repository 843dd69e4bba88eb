/*
 * Computes the colour a graphic shows, finds its UI rect and formats colours as text.
 */
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rg {

glm::vec4 Graphic::displayedColor() const {
    // Clamping follows the product, so a tint above 1 can brighten: 0.5 x 1.5 shows 0.75.
    return glm::clamp(color_ * tint_, 0.0f, 1.0f);
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

std::string formatColor(glm::vec4 c) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "(%g,%g,%g,%g)", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace rg
