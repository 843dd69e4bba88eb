#include "game/mission/MissionLayers.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"

namespace rg {

void setUpMissionLayers(PhysicsWorld& world) {
    using namespace missionLayer;
    constexpr std::array kLayers = {kDefault, kNavGround, kScenery, kSliceTrigger, kTrain,
                                    kDamage,  kBite,      kPoint,   kPlayerReach,  kTrainShell};
    for (int a : kLayers) {
        for (int b : kLayers) world.setLayersMeet(a, b, false);
    }
    // The escort's trigger (a driving mission's vehicle) sees the dinosaurs running into it; two
    // colliders without a trigger between them never meet, so this costs nothing else.
    world.setLayersMeet(kDefault, kDefault, true);
    world.setLayersMeet(kSliceTrigger, kTrain, true);
    world.setLayersMeet(kDamage, kBite, true);
    world.setLayersMeet(kPoint, kPlayerReach, true);
}

}  // namespace rg
