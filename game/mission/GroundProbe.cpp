/*
 * Answers two questions for mission code, the ground's height and the scenery's speed, each with a
 * default for when the physics world or the scenery manager does not exist.
 */
#include "game/mission/GroundProbe.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/mission/MissionLayers.h"
#include "game/mission/SceneryManager.h"

namespace rg {

namespace {
constexpr float kProbeTop = 60.0f;  // above anything the slices raise
}

float groundHeightAt(Engine& engine, float x, float z, float fallback) {
    const PhysicsWorld* world = PhysicsWorld::existing(engine);
    if (!world) return fallback;
    // The ray runs 120 units down from y = 60, so ground below y = -60 gives the fallback.
    const auto hit =
        world->raycast({x, kProbeTop, z}, {0.0f, -1.0f, 0.0f}, 2.0f * kProbeTop, missionLayer::kGroundMask);
    return hit ? hit->point.y : fallback;
}

float sceneryStreamingSpeed() {
    const SceneryManager* scenery = SceneryManager::instance();
    return scenery ? scenery->speedOfSlice : 0.0f;
}

}  // namespace rg
