/*
 * Keeps a light's intensity from going negative and prints it compactly, so 1.0 reads intensity=1.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include <fmt/format.h>

namespace rg {

void Light::setIntensity(float intensity) {
    intensity_ = std::max(intensity, 0.0f);
}

std::string Light::describe() const {
    return fmt::format("intensity={:g}", intensity_);
}

}  // namespace rg
