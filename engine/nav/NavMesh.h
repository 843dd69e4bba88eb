// NavMesh: a baked navigation mesh (Detour's) and the questions the engine asks of it.
//
// Made by bakeNavMesh (NavMeshBaker.h); never loaded from a file. Walkable polygons carry the flag
// 1, the only one agents use.
#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Mesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace rg {

class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // --- Queries
    // The point of the mesh nearest to `point` inside the box of half-size `searchHalfExtents`
    // round it, or nothing when no polygon comes that close.
    std::optional<glm::vec3> nearestPoint(glm::vec3 point, glm::vec3 searchHalfExtents) const;

    // --- What it is
    int polygonCount() const { return polygons_; }
    const Bounds& bounds() const { return bounds_; }  // the baked area
    const NavMeshBuildSettings& settings() const { return settings_; }

    // --- Detour itself, for the crowd and for benchmarks that measure the bare library
    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }

  private:
    friend std::unique_ptr<NavMesh> makeNavMesh(dtNavMesh* mesh, int polygons, const Bounds& bounds,
                                                const NavMeshBuildSettings& settings);
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;  // owned; freed with dtFreeNavMesh
    dtNavMeshQuery* query_ = nullptr;
    int polygons_ = 0;
    Bounds bounds_;
    NavMeshBuildSettings settings_;
};

// Takes ownership of an initialised Detour mesh (the baker's last step).
std::unique_ptr<NavMesh> makeNavMesh(dtNavMesh* mesh, int polygons, const Bounds& bounds,
                                     const NavMeshBuildSettings& settings);

}  // namespace rg
