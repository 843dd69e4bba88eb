/*
 * Keeps the fog range ordered by clamping start first, then end against it: (-5, -10) stores 0 and
 * 0.001.
 */
#include "engine/render/Environment.h"

#include <algorithm>

#include <fmt/format.h>

namespace rg {

void Environment::setFogDistances(float start, float end) {
    fogStart_ = std::max(start, 0.0f);
    fogEnd_ = std::max(end, fogStart_ + 0.001f);
}

std::string Environment::describe() const {
    return fog_ ? fmt::format("fog={:g}..{:g}", fogStart_, fogEnd_) : std::string("fog=off");
}

}  // namespace rg
