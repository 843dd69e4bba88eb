#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rg {

Image::Image(glm::vec4 color, ImageShape shape, float cornerRadius)
    : shape_(shape), cornerRadius_(cornerRadius) {
    setColor(color);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

std::string Image::describe() const {
    char fill[32];
    std::snprintf(fill, sizeof fill, "%g", fillAmount_);
    return std::string("fill=") + fill + " color=" + formatColor(displayedColor()) +
           " drawn=" + (drawn() ? "true" : "false");
}

}  // namespace rg
