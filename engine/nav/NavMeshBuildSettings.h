// NavMeshBuildSettings: how a navigation mesh is baked — the agent it is made for and the voxel grid.
#pragma once

namespace rg {

// The defaults suit raptors (about 3.6 long, 2.4 tall with the head up): a raptor needs 0.7 of
// clearance from walls and rocks, steps over anything lower than 0.6 and climbs 40° slopes.
struct NavMeshBuildSettings {
    // --- The agent (world units)
    float agentRadius = 0.7f;       // walls and obstacles are kept this far from the mesh's edge
    float agentHeight = 2.4f;       // least headroom under an overhang
    float maxClimb = 0.6f;          // highest step walked over
    float maxSlopeDegrees = 40.0f;  // steepest ground that counts as walkable

    // --- The voxel grid. Bake time grows with the number of cells: halving cellSize makes it
    // about four times slower. 0.4 keeps a 400 x 400 area well under 200 ms on a desktop core;
    // the agent radius is rounded up to whole cells (0.7 becomes 0.8).
    float cellSize = 0.4f;
    float cellHeight = 0.2f;

    // --- Shaping the polygons
    float maxEdgeLength = 12.0f;          // longer border edges are split
    float maxSimplificationError = 1.3f;  // how far a simplified border may stray, in cells
    float minRegionArea = 8.0f;           // square units: smaller islands are dropped
    float mergeRegionArea = 60.0f;        // square units: smaller regions merge into neighbours
    float detailSampleDistance = 2.4f;    // height samples this far apart follow rolling ground
    float detailSampleMaxError = 0.2f;    // how far the mesh may stand off the ground

    bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace rg
