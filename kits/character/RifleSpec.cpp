/*
 * Narrows a field of view by a magnification: 60 degrees at zoom 4 becomes about 16.4.
 */
#include "kits/character/RifleSpec.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace rg {

float scopedFieldOfView(float unscopedDegrees, float zoom) {
    // Written as a negation so that a NaN zoom also leaves the view unscoped.
    if (!(zoom > 1.0f)) return unscopedDegrees;
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(unscopedDegrees) * 0.5f) / zoom));
}

}  // namespace rg
