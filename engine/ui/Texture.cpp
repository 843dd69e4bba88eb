/*
 * Both sides are at least 1, so setPixels() never accepts an empty buffer, and a picture it
 * accepts makes ready() true.
 */
#include "engine/ui/Texture.h"

#include <algorithm>

namespace rg {

Texture::Texture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

bool Texture::setPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) return false;
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

}  // namespace rg
