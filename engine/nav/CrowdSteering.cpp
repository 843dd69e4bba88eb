/*
 * Fills in agent parameters, tunes avoidance set 0 and moves agents' targets. The avoidance type
 * given to each agent is the index of the set tuned here, so the two must match. Steering tries a
 * cheap slide of the path's end first and falls back to a full request when the path is not ready,
 * is due for renewal, or its end cannot reach the new point.
 */
#include "engine/nav/CrowdSteering.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

namespace rg {

dtCrowdAgentParams crowdAgentParams(float radius, float height, float acceleration, float topSpeed) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = topSpeed;
    // Both ranges grow with the agent: a radius of 0.5 gives 6 and 15 units.
    p.collisionQueryRange = radius * 12.0f;
    p.pathOptimizationRange = radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// It keeps raptors apart head-on; refining a third time cost about 6% more at 200 agents in a probe.
void setCrowdAvoidance(dtCrowd& crowd) {
    // Starting from a copy keeps the avoidance values not set below as they were.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

bool steerCrowdAgent(dtCrowd& crowd, dtNavMeshQuery& query, int index, dtPolyRef polygon, const float* point,
                     float secondsSincePlan) {
    const dtQueryFilter* filter = crowd.getFilter(0);
    dtCrowdAgent& agent = *crowd.getEditableAgent(index);
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID && secondsSincePlan < kReplanSeconds &&
        dtVdist(agent.targetPos, point) < kSlideDistance) {
        if (dtVdist2DSqr(agent.targetPos, point) < 1e-6f) return false;
        // The end of the path slides over the mesh to the new point, without a new search.
        if (agent.corridor.moveTargetPosition(point, &query, filter) &&
            dtVdist2D(agent.corridor.getTarget(), point) < 0.05f) {
            // The agent's own target must follow the corridor's, or the next call would measure
            // the move from the old point.
            agent.targetRef = agent.corridor.getLastPoly();
            dtVcopy(agent.targetPos, agent.corridor.getTarget());
            return false;
        }
    }
    crowd.requestMoveTarget(index, polygon, point);
    return true;
}

}  // namespace rg
