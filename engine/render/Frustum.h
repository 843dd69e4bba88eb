// Frustum: the six planes of a view volume, for leaving out what the camera cannot see.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Mesh.h"

namespace rg {

class Frustum {
  public:
    // The volume that `viewProjection` maps into clip space.
    explicit Frustum(const glm::mat4& viewProjection);

    // Whether a sphere may show: false only when it lies wholly outside one of the planes.
    bool containsSphere(glm::vec3 centre, float radius) const;
    // The same for a box in the local space of `model`, tested by its bounding sphere.
    bool containsBounds(const Bounds& local, const glm::mat4& model) const;

  private:
    struct Plane {
        glm::vec3 normal;  // unit length, facing into the volume
        float d;
    };
    std::array<Plane, 6> planes_;
};

// The largest stretch `model` gives any axis: a local radius times this bounds the world radius.
float maxAxisScale(const glm::mat4& model);

}  // namespace rg
