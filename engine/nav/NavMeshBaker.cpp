/*
 * Bakes triangles in stages: they are rasterised into a voxel heightfield, filtered, shrunk by the
 * agent's radius, split into regions, traced as contours and turned into polygons, which Detour
 * then packs into its own format. Each stage reads the result of the one before, so the order is
 * fixed and the first failure ends the bake with a message. Ownership moves step by step, from the
 * packed data to the Detour mesh to the returned NavMesh.
 */
#include "engine/nav/NavMeshBaker.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

namespace rg {

namespace {

// Must not be 0: Detour's default query filter, which NavMesh::nearestPoint uses, ignores polygons
// with no flag set.
constexpr unsigned short kWalkFlag = 1;

// Recast's intermediate products, freed in one place whatever step fails.
struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig configFor(const NavMeshBuildSettings& s, const Bounds& area) {
    rcConfig c{};
    // Both cell sizes are divisors below, so they are kept above zero.
    c.cs = std::max(s.cellSize, 0.01f);
    c.ch = std::max(s.cellHeight, 0.01f);
    c.walkableSlopeAngle = s.maxSlopeDegrees;
    // Rounding goes to the cautious side: headroom and radius up, climb down. With cells 0.2 high,
    // a height of 2.5 becomes 13 cells and a climb of 0.5 becomes 2.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(s.maxEdgeLength / c.cs);
    c.maxSimplificationError = s.maxSimplificationError;
    // Recast counts region areas in cells, hence the division by a cell's area: with cells 0.5
    // wide, 8 square units are 32 cells.
    c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
    c.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (c.cs * c.cs));
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A distance under 0.9 of a cell becomes 0, which turns height sampling off. With cells of 0.4
    // the limit is 0.36, so 0.3 gives 0 and 2.4 is kept.
    c.detailSampleDist = s.detailSampleDistance < 0.9f * c.cs ? 0.0f : s.detailSampleDistance;
    c.detailSampleMaxError = s.detailSampleMaxError;
    for (int i = 0; i < 3; ++i) {
        c.bmin[i] = area.min[i];
        c.bmax[i] = area.max[i];
    }
    // Here width and height are the cell counts along x and z; an area 400 wide with cells of 0.4
    // gives 1000.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

}  // namespace

std::unique_ptr<NavMesh> bakeNavMesh(const NavMeshInput& input, const Bounds& area,
                                     const NavMeshBuildSettings& settings, std::string& error) {
    const rcConfig config = configFor(settings, area);
    // The grid size says nothing about the vertical range, so y needs a test of its own.
    if (config.width <= 0 || config.height <= 0 || area.max.y <= area.min.y) {
        error = "the area to bake is empty";
        return nullptr;
    }
    // One vertex list for both kinds; every face is its own three vertices.
    std::vector<float> vertices;
    vertices.reserve((input.walkable.size() + input.obstacles.size()) * 3);
    // Walkable corners must come first: the marking step below is given only the leading
    // walkableFaces triangles.
    for (const auto* corners : {&input.walkable, &input.obstacles}) {
        for (const glm::vec3& p : *corners) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int walkableFaces = static_cast<int>(input.walkable.size() / 3);
    const int faces = walkableFaces + static_cast<int>(input.obstacles.size() / 3);
    std::vector<int> triangles(static_cast<std::size_t>(faces) * 3);
    // No vertices are shared, so the index list simply counts up.
    for (std::size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<int>(i);
    // Obstacles keep area 0 (not walkable); walkable faces get it where they are flat enough.
    std::vector<unsigned char> areas(static_cast<std::size_t>(faces), RC_NULL_AREA);

    // False turns off Recast's logging and timers.
    rcContext context(false);
    RecastParts parts;
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), walkableFaces, areas.data());
    if (!rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), faces,
                              *parts.solid, config.walkableClimb)) {
        error = "Recast could not rasterise the geometry";
        return nullptr;
    }
    // Makes a blocked span walkable when its top is within the climb of a walkable one beside it
    // in the same column, so low obstacles can be stepped over. It has to run before the ledge
    // filter, whose result it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
    // Clears spans next to a drop deeper than the climb.
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
    // Clears spans with too little headroom for the agent.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
    // Monotone regions: half the time of the watershed on a wide open area, at the price of long
    // thin polygons, which the crowd's path optimisation smooths over.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                   *parts.compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) ||
        !rcBuildRegionsMonotone(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *parts.contours) ||
        !rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polygons) ||
        !rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *parts.detail)) {
        error = "Recast could not build the polygons";
        return nullptr;
    }
    rcPolyMesh& polygons = *parts.polygons;
    // Recast can succeed with no polygons at all, for example when the radius has eaten away every
    // walkable cell.
    if (polygons.npolys == 0) {
        error = "nothing walkable inside the area";
        return nullptr;
    }
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // These pointers borrow the arrays in parts. Detour copies what it needs into data, so parts
    // may be freed on return.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // The agent's sizes are in world units here, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    // Polygon vertices are stored as whole cells counted from this corner, so the origin must come
    // from the polygon mesh itself.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets box searches such as nearestPoint skip most polygons.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Vertex indices are 16 bits wide, so Detour refuses a mesh with 65535 vertices or more.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = fmt::format("Detour refused the mesh ({} polygons, {} vertices)", polygons.npolys,
                            polygons.nverts);
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag the mesh frees data itself once init has succeeded. Until then data belongs
    // to this function, which is why the failure branch frees both; dtFreeNavMesh accepts null.
    if (mesh == nullptr || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "Detour could not load the mesh";
        return nullptr;
    }
    // From here the mesh belongs to makeNavMesh even when it returns null, so it is not freed
    // again.
    std::unique_ptr<NavMesh> made = makeNavMesh(mesh, polygons.npolys, area, settings);
    if (!made) error = "Detour could not make a query for the mesh";
    return made;
}

}  // namespace rg
