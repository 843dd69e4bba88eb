// CrowdSteering: how the engine drives DetourCrowd — the parameters every agent gets, the one
// avoidance set, and how a moving destination is handed over. NavWorld uses these; so does the
// mission benchmark's bare-library run, so the two drive Detour the same way.
#pragma once

#include <DetourCrowd.h>

class dtNavMeshQuery;

namespace rg {

// A destination that moves a little slides the end of the current path along the mesh; a full
// plan is made when it jumps further than this, or once a second to straighten the path out.
inline constexpr float kSlideDistance = 2.0f;
inline constexpr float kReplanSeconds = 1.0f;

// An agent of that size and pace: anticipating turns, avoiding and keeping apart from the others,
// its path shortened by sight and by topology, with avoidance set 0 and query filter 0.
dtCrowdAgentParams crowdAgentParams(float radius, float height, float acceleration, float topSpeed);

// Avoidance set 0 for a crowd just initialised: 5 directions on 2 rings, refined twice.
void setCrowdAvoidance(dtCrowd& crowd);

// Hands agent `index` the destination `point` on polygon `polygon`. Returns true when it had to
// request a full plan (the caller's seconds since the last plan start again), false when the
// destination had not moved or the path's end slid there without a search.
bool steerCrowdAgent(dtCrowd& crowd, dtNavMeshQuery& query, int index, dtPolyRef polygon, const float* point,
                     float secondsSincePlan);

}  // namespace rg
