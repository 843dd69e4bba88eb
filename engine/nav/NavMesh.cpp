/*
 * Ties a Detour mesh to the query object that searches it, and frees both together.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace rg {

namespace {
// Search nodes for path and surface queries: enough for a few thousand polygons.
constexpr int kQueryNodes = 2048;
}  // namespace

std::unique_ptr<NavMesh> makeNavMesh(dtNavMesh* mesh, int polygons, const Bounds& bounds,
                                     const NavMeshBuildSettings& settings) {
    std::unique_ptr<NavMesh> made(new NavMesh());
    // Stored before anything can fail, so an early null return still frees the mesh through the
    // destructor; the caller must not free it again.
    made->mesh_ = mesh;
    made->query_ = dtAllocNavMeshQuery();
    if (made->query_ == nullptr || dtStatusFailed(made->query_->init(mesh, kQueryNodes))) return nullptr;
    made->polygons_ = polygons;
    made->bounds_ = bounds;
    made->settings_ = settings;
    return made;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<glm::vec3> NavMesh::nearestPoint(glm::vec3 point, glm::vec3 searchHalfExtents) const {
    const dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // Detour also reports success when the box holds no polygon, leaving ref at 0, so both are
    // tested. The default filter skips polygons without flags.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &searchHalfExtents.x, &filter, &ref, &nearest.x)) ||
        ref == 0)
        return std::nullopt;
    return nearest;
}

}  // namespace rg
