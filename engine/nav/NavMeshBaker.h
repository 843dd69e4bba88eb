// NavMeshBaker: turns the level's ground and obstacles into a navigation mesh with Recast.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Mesh.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace rg {

// World-space triangles, three corners each (Collider::appendTriangles gives them in this form).
// Walkable faces are walked on where their slope allows and their front (the side
// cross(b - a, c - a) points to) faces up; obstacle faces are solid and never walked on.
struct NavMeshInput {
    std::vector<glm::vec3> walkable;
    std::vector<glm::vec3> obstacles;
};

// Bakes the part of the input inside `area` (a world box; its height range bounds the ground's).
// Null, with `error` saying why, when nothing walkable is left or Recast gives up.
std::unique_ptr<NavMesh> bakeNavMesh(const NavMeshInput& input, const Bounds& area,
                                     const NavMeshBuildSettings& settings, std::string& error);

}  // namespace rg
