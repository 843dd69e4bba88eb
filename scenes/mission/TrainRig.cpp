#include "scenes/mission/TrainRig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/mission/MissionLayers.h"
#include "game/mission/TrainHealth.h"
#include "game/world/ChimneySteam.h"
#include "game/world/Headlamp.h"
#include "kits/character/WalkStrip.h"
#include "scenes/mission/TrainShell.h"
#include "scenes/models/TrainModel.h"

namespace rg {

namespace {

using namespace trainLayout;

// Where the dinosaurs run to: on the ground beside the cars, just off the navigation mesh's edge
// (the body plus the baked radius), and one off each end. A dinosaur stops short of its target
// and bites towards it.
constexpr float kTargetX = 3.0f;
constexpr float kTargetEndZ = 12.2f;
constexpr float kTargetZs[] = {8.0f, 4.0f, 0.5f, -3.0f, -6.5f, -9.6f};

GameObject& addBox(GameObject& parent, std::string name, glm::vec3 centre, glm::vec3 size, int layer,
                   bool trigger) {
    GameObject& o = createGameObject(std::move(name), &parent.transform());
    o.transform().setPosition(centre);
    BoxCollider& box = o.addComponent<BoxCollider>(size);
    box.setLayer(layer);
    box.setTrigger(trigger);
    return o;
}

}  // namespace

TrainRig buildTrainRig() {
    GameObject& train = buildTrain();
    train.transform().setPosition({0.0f, 0.0f, kFrontZ});
    if (GameObject* chimney = train.find("locomotive/chimney")) chimney->addComponent<ChimneySteam>();

    // The body: what the slices' triggers see leave them, and what the navigation mesh goes round.
    // Shots pass through it; they stop on the shell, which fits the cars as they are drawn.
    const float length = kFrontZ - kBackZ;
    BoxCollider& body = train.addComponent<BoxCollider>(glm::vec3(2.0f * kHalfWidth, kHeight, length),
                                                        glm::vec3(0.0f, kHeight * 0.5f, -length * 0.5f));
    body.setLayer(missionLayer::kTrain);
    train.addComponent<NavMeshSource>(NavArea::Obstacle);
    addTrainShell(train, missionLayer::kTrainShell);

    GameObject& damage =
        addBox(train, "Damage Volume", {0.0f, kHeight * 0.5f, 0.0f},
               {2.0f * (kHalfWidth + kDamageReach), kHeight + 1.0f, length + 2.0f * kDamageReach},
               missionLayer::kDamage, true);
    damage.addComponent<TrainHealth>();

    GameObject* lamp = train.find("locomotive/headlamp");
    Headlamp& headlamp = (lamp ? *lamp : train).addComponent<Headlamp>();

    TrainRig rig{train, headlamp, {}};
    GameObject& targets = createGameObject("Targets", &train.transform());
    const auto addTarget = [&](glm::vec3 at) {
        GameObject& target =
            createGameObject("Target " + std::to_string(rig.targets.size() + 1), &targets.transform());
        target.transform().setPosition(at);
        rig.targets.push_back(&target);
    };
    for (float z : kTargetZs) {
        addTarget({-kTargetX, 0.0f, z});
        addTarget({kTargetX, 0.0f, z});
    }
    addTarget({0.0f, 0.0f, -kTargetEndZ});
    addTarget({0.0f, 0.0f, kTargetEndZ});
    return rig;
}

WalkStrip roofStrip(GameObject& train) {
    // The strip is in the train's own frame, whose origin is at the locomotive's front.
    return WalkStrip::box(&train.transform(), {-kRoofHalfWidth, kRoofTop, kRoofFrontZ - kFrontZ},
                          {kRoofHalfWidth, kRoofTop, kRoofBackZ - kFrontZ});
}

}  // namespace rg
