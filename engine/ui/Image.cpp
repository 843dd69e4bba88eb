/*
 * Keeps an image's fill amount in range, works out which part of its picture a rect shows and
 * describes its state.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/vec2.hpp>

#include "engine/ui/Texture.h"

namespace rg {

Image::Image(glm::vec4 color, ImageShape shape, float cornerRadius)
    : shape_(shape), cornerRadius_(cornerRadius) {
    setColor(color);
}

void Image::setFillAmount(float amount) {
    // NaN is caught first because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

glm::vec4 Image::coverUv(glm::vec2 rectSize) const {
    if (!texture_ || rectSize.x <= 0.0f || rectSize.y <= 0.0f) return crop_;
    const glm::vec2 span{crop_.z - crop_.x, crop_.w - crop_.y};
    // Proportions of the cropped part, not the whole picture; the floor avoids dividing by zero on
    // a crop of no height.
    const float picture = texture_->aspect() * (span.x / std::max(span.y, 1e-6f));
    const float rect = rectSize.x / rectSize.y;
    glm::vec4 uv = crop_;
    if (picture > rect) {
        // Wider than the rect: the sides go.
        const float keep = span.x * rect / picture;
        // For proportions 2 in a square rect with the full crop, keep is 0.5 and u runs from 0.25
        // to 0.75.
        uv.x += (span.x - keep) * 0.5f;
        uv.z = uv.x + keep;
    } else if (picture < rect) {
        // Taller than the rect: top and bottom go. Proportions 1 in a rect of 2 keep v from 0.25
        // to 0.75.
        const float keep = span.y * picture / rect;
        uv.y += (span.y - keep) * 0.5f;
        uv.w = uv.y + keep;
    }
    return uv;
}

std::string Image::describe() const {
    char fill[32];
    std::snprintf(fill, sizeof fill, "%g", fillAmount_);
    std::string text = std::string("fill=") + fill + " color=" + formatColor(displayedColor()) +
                       " drawn=" + (drawn() ? "true" : "false");
    if (texture_) {
        text += texture_->ready() ? " picture=" + std::to_string(texture_->width()) + "x" +
                                        std::to_string(texture_->height())
                                  : std::string(" picture=pending");
    }
    return text;
}

}  // namespace rg
