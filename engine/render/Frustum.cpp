/*
 * Turns a view-projection matrix into six normalised planes and tests bounding spheres against
 * them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace rg {

// Gribb and Hartmann: each plane is the last row of the matrix plus or minus one of the others.
Frustum::Frustum(const glm::mat4& m) {
    // glm indexes the column first, so one row is gathered across four columns.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // A clip-space point is inside when -w <= x <= w, which gives row3 + row0 >= 0 and row3 - row0
    // >= 0; y and z follow the same pattern.
    const glm::vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        // Dividing d as well as the normal makes dot + d a true distance, comparable with a
        // radius.
        const float length = glm::length(glm::vec3(raw[i]));
        planes_[static_cast<std::size_t>(i)] = {glm::vec3(raw[i]) / length, raw[i].w / length};
    }
}

bool Frustum::containsSphere(glm::vec3 centre, float radius) const {
    for (const Plane& p : planes_) {
        if (glm::dot(p.normal, centre) + p.d < -radius) return false;
    }
    return true;
}

bool Frustum::containsBounds(const Bounds& local, const glm::mat4& model) const {
    const glm::vec3 centre = glm::vec3(model * glm::vec4(local.centre(), 1.0f));
    // Half the diagonal reaches the corners: a 2x2x2 box scaled by 3 gets a radius of about 5.2.
    return containsSphere(centre, glm::length(local.size()) * 0.5f * maxAxisScale(model));
}

float maxAxisScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

}  // namespace rg
