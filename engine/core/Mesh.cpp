/*
 * Computes a mesh's axis-aligned box afresh on each call.
 */
#include "engine/core/Mesh.h"

#include <glm/common.hpp>

namespace rg {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds b{vertices.front().position, vertices.front().position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace rg
