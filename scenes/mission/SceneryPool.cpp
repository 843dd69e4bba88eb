#include "scenes/mission/SceneryPool.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneryGrid.h"
#include "game/mission/MissionLayers.h"
#include "game/mission/SceneryManager.h"
#include "game/mission/TriggerThrower.h"
#include "scenes/mission/TrainRig.h"
#include "scenes/models/ScenerySlice.h"

namespace rg {

namespace {

using namespace sceneryLayout;

// The volumes' places along a slice, in its own frame (its start at 0, its end at 120). "Mid"
// lies this far before the start, "Exit" this far beyond the start; see the header.
constexpr float kMidVolumeZ = -90.0f;
constexpr float kExitVolumeZ = 310.0f;
// Where slices wait: far off, out of every view.
constexpr float kParkedZ = -2000.0f;
// Slices in place when the mission opens besides the level's first: behind it as far as the fog.
constexpr int kStreamingLeadIns = 3;
// Standing still: two on each side of the first.
constexpr int kStillNeighbours = 2;

// Every kind once, and four kinds twice more with other seeds.
struct PoolSlice {
    SliceKind kind;
    std::uint32_t seed;
};
constexpr std::array<PoolSlice, 10> kPool = {{{SliceKind::Forest, 3u},
                                              {SliceKind::Meadow, 5u},
                                              {SliceKind::Canyon, 7u},
                                              {SliceKind::RiverBridge, 11u},
                                              {SliceKind::Swamp, 13u},
                                              {SliceKind::VolcanoFoothills, 17u},
                                              {SliceKind::Forest, 19u},
                                              {SliceKind::Meadow, 23u},
                                              {SliceKind::Canyon, 29u},
                                              {SliceKind::Swamp, 31u}}};
// The ones already in place when the mission opens, nearest the first slice first.
constexpr std::array<std::size_t, 4> kOpeningSlices = {1, 0, 2, 7};

// The slice's ground takes shots and carries the feet of what walks over it.
void makeGroundSolid(GameObject& slice) {
    GameObject* ground = slice.find("Ground");
    const MeshRenderer* renderer = ground ? ground->getComponent<MeshRenderer>() : nullptr;
    if (!renderer) return;
    ground->addComponent<MeshCollider>(renderer->mesh()).setLayer(missionLayer::kScenery);
}

// The volume on the marker's object, `z` along the slice.
void addTrigger(GameObject& slice, const char* marker, float z) {
    GameObject* at = slice.find(marker);
    if (!at) return;
    const float fromMarker = z - at->transform().localPosition().z;
    BoxCollider& box =
        at->addComponent<BoxCollider>(glm::vec3(12.0f, 10.0f, kTriggerDepth), glm::vec3(0, 4.0f, fromMarker));
    box.setTrigger(true);
    box.setLayer(missionLayer::kSliceTrigger);
    at->addComponent<TriggerThrower>();
}

GameObject& buildSlice(const PoolSlice& s, std::size_t index) {
    GameObject& slice = buildScenerySlice(s.kind, s.seed);
    // Its hundreds of props are culled by cell, and a slice out of view costs one test.
    slice.addComponent<SceneryGrid>();
    if (index >= kSliceKinds.size())
        slice.setName(slice.name() + " " + std::to_string(index / kSliceKinds.size() + 1));
    makeGroundSolid(slice);
    addTrigger(slice, "Enter", 0.0f);
    addTrigger(slice, "Mid", kMidVolumeZ);
    addTrigger(slice, "Exit", kExitVolumeZ);
    return slice;
}

// Where the slices in place at the opening start, besides the first.
std::vector<float> openingSliceZs(float speed) {
    std::vector<float> zs;
    const float first = firstSliceZ(speed);
    if (speed > 0.0f) {
        for (int i = 1; i <= kStreamingLeadIns; ++i)
            zs.push_back(first - kSliceLength * static_cast<float>(i));
    } else {
        for (int i = 1; i <= kStillNeighbours; ++i) {
            zs.push_back(first - kSliceLength * static_cast<float>(i));
            zs.push_back(first + kSliceLength * static_cast<float>(i));
        }
    }
    return zs;
}

}  // namespace

// The train leaves a "Mid" volume once its far face has passed the back of the train's body: the
// window of one physics step in which that happens puts the slice's end within one step's travel
// of a place ahead, and the start point sits in the middle of that window. A slice moves a whole
// number of steps over its length (120 / (speed x step)), so every seam is exact.
float streamStartZ(float speed) {
    const float step = speed * Time::fixedDeltaTime();
    return trainLayout::kBackZ - kMidVolumeZ - kTriggerDepth * 0.5f - step * 0.5f + kSliceLength;
}

float firstSliceZ(float speed) {
    // Standing still, the train stands in the middle of its slice.
    if (speed <= 0.0f) return -kSliceLength * 0.5f;
    // Placed this many steps short of where its end would meet the next slice, its middle trigger
    // lets the train go after as many steps, with the slice reaching far behind the train.
    constexpr int kStepsToTheFirstSeam = 6;
    return streamStartZ(speed) - kSliceLength + kStepsToTheFirstSeam * speed * Time::fixedDeltaTime();
}

SceneryPool buildSceneryPool(float speed) {
    SceneryManager& manager = createGameObject("Scenery").addComponent<SceneryManager>();
    manager.speedOfSlice = speed;
    SceneryPool pool{manager, {}};
    for (std::size_t i = 0; i < kPool.size(); ++i) {
        GameObject& slice = buildSlice(kPool[i], i);
        slice.transform().setPosition({0.0f, 0.0f, kParkedZ});
        slice.setActive(false);
        manager.allMySlices.emplace_back(slice);
        pool.slices.push_back(&slice);
    }
    const std::vector<float> opening = openingSliceZs(speed);
    for (std::size_t i = 0; i < opening.size(); ++i) {
        GameObject& slice = *pool.slices[kOpeningSlices[i]];
        slice.transform().setPosition({0.0f, 0.0f, opening[i]});
        slice.setActive(true);
    }
    return pool;
}

}  // namespace rg
