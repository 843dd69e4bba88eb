// Mesh: triangles with per-face normals and vertex colors, kept on the CPU; the renderer uploads it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rg {

// Each triangle owns its three vertices and carries its face's normal, as colliders and the
// builders read them. The renderer shares corners between triangles when it uploads a mesh
// (IndexedMesh) and finds the flat normals again from the faces' planes.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // the face's unit normal
    glm::vec4 color{1.0f};               // straight alpha
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

struct Mesh {
    std::vector<Vertex> vertices;  // three per triangle; cross(b - a, c - a) points out of the front

    std::size_t triangleCount() const { return vertices.size() / 3; }
    // Box around every vertex; a zero box at the origin for an empty mesh.
    Bounds bounds() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace rg
