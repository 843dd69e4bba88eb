// IndexedMesh: a Mesh as the GPU draws it — corners shared between the triangles that meet at
// them, each triangle three indices into the shared list.
//
// A corner carries only where it is and its colour. The face normal that gives the flat-shaded
// look is not stored: lit.frag derives it per pixel from the slope of the world position across
// the triangle, which is the triangle's own plane whatever corners it shares. So every triangle of
// one colour that meets another at a point shares that corner, and a smooth part (a sphere, a
// lathe) needs about one corner for every two triangles instead of three per triangle.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"

namespace rg {

// One shared corner as lit.vert reads it (locations 0 and 1).
struct GpuVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};  // straight alpha
};

struct IndexedMesh {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, in the mesh's order and winding
};

// Corners of `mesh` equal in position and colour (bit for bit, but for the sign of a zero)
// become one; the triangles keep
// their order and the order of their corners, so their winding and so their fronts.
IndexedMesh indexMesh(const Mesh& mesh);

}  // namespace rg
