/*
 * Measures how far off a point looks through a view's lens, as a distance for a 60° one.
 */
#include "engine/render/MeshDetail.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace rg {

DetailLens DetailLens::of(glm::vec3 eye, const glm::mat4& projection) {
    // A perspective projection has -1 or 1 in [2][3] and 1 / tan(fov / 2) in [1][1].
    const bool perspective = projection[3][3] == 0.0f && projection[1][1] > 0.0f;
    const float tanHalf60 = std::tan(std::numbers::pi_v<float> / 6.0f);
    // A 90° lens has 1 in [1][1] and gives 1 / 0.577, about 1.73.
    return {eye, perspective ? 1.0f / (projection[1][1] * tanHalf60) : 1.0f};
}

float DetailLens::distanceTo(glm::vec3 point) const {
    return glm::distance(eye, point) * scale;
}

}  // namespace rg
