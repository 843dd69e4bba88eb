// Shots against the train: they stop on the cars as they are drawn and nowhere else, so a raptor
// biting a wagon's side, seen over the roof's edge, can be hit from the roof.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/mission/DinoAI.h"
#include "game/mission/MissionLayers.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/Shot.h"
#include "kits/character/SniperRifle.h"
#include "scenes/mission/TrainRig.h"
#include "scenes/models/TrainModel.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

using TrainShots = MissionSceneFixture;

// Where a point of the train's own frame is in the world: the train stands with its front at
// trainLayout::kFrontZ.
glm::vec3 world(glm::vec3 trainPoint) {
    return trainPoint + glm::vec3(0.0f, 0.0f, trainLayout::kFrontZ);
}

const float kRearWagonZ = -kLocomotiveLength - kWagonLength * 1.5f;  // its middle, train frame

bool isTrain(const GameObject* o) {
    for (; o; o = o->parent()) {
        if (o->name() == "Train") return true;
    }
    return false;
}

TEST_F(TrainShots, StopOnTheCarsAsDrawnAndPassJustAboveThem) {
    playMission();
    readTheBriefing();
    Engine& engine = run().engine();
    PhysicsWorld::of(engine).syncTransforms();
    // Rays across the train from its right side, 6 m out, towards -X.
    struct Case {
        const char* what;
        glm::vec3 from;  // train frame
        bool stopped;
    };
    const Case cases[] = {
        {"the rear wagon's planks", {6.0f, 2.5f, kRearWagonZ}, true},
        {"the rear wagon's roof slab", {6.0f, 3.5f, kRearWagonZ}, true},
        {"the rear wagon's rim", {6.0f, 3.62f, kRearWagonZ}, true},
        {"just over the rear wagon's rim", {6.0f, 3.75f, kRearWagonZ}, false},
        {"over the rear wagon, below the chimney's height", {6.0f, 3.85f, kRearWagonZ - 1.0f}, false},
        {"between the wagons, above the couplings", {6.0f, 2.5f, -kLocomotiveLength - kWagonLength}, false},
        {"the boiler", {6.0f, 2.4f, -2.0f}, true},
        {"above the boiler, between the dome and the chimney", {6.0f, 3.4f, -1.7f}, false},
        {"the chimney", {6.0f, 3.8f, -0.95f}, true},
        {"the cab", {6.0f, 3.0f, -6.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shot shot;
        shot.origin = world(c.from);
        shot.direction = {-1.0f, 0.0f, 0.0f};
        shot.range = 12.0f;
        shot.mask = missionLayer::kShotMask;
        const auto hit = castShot(engine, shot);
        const bool onTrain = hit && isTrain(hit->object);
        EXPECT_EQ(onTrain, c.stopped) << (hit ? hit->object->path() : std::string("nothing")) << " at x "
                                      << (hit ? hit->point.x : 0.0f);
        // Nothing of the train stands in the air off its parts' sides.
        if (onTrain) {
            EXPECT_LT(hit->point.x, 1.35f);
        }
    }
}

TEST_F(TrainShots, TheSniperHitsARaptorBesideTheRearWagonSeenOverTheRoofsEdge) {
    playMission();
    readTheBriefing();
    ASSERT_TRUE(runUntil(20.0, [] { return !findObjectsOfType<DinoAI>().empty(); }));
    DinoAI& raptor = *findObjectsOfType<DinoAI>().front();
    CharacterMotor& motor = *object("DinoIsland/Player").getComponent<CharacterMotor>();
    SniperRifle& rifle = *object("DinoIsland/Player").getComponent<SniperRifle>();
    const Camera& eye = *object("DinoIsland/Player Camera").getComponent<Camera>();

    // The sniper on the rear wagon's roof, a step from its right edge, looking out over it
    // through the scope.
    motor.transform().setPosition(world({0.7f, trainLayout::kRoofTop, kRearWagonZ}));
    motor.setAim(90.0f, -40.0f);
    rifle.setScoped(true);
    run().step(30);

    // The raptor at the wagon's side, its flank a metre off the planks.
    GameObject& body = raptor.gameObject();
    body.transform().setPosition(world({2.4f, 0.0f, kRearWagonZ}));
    body.transform().setRotation(Transform::euler({0.0f, 180.0f, 0.0f}));
    PhysicsWorld::of(run().engine()).syncTransforms();
    const glm::vec3 flank = body.find("Object06")->transform().position();
    ASSERT_LT(flank.y, trainLayout::kRoofTop) << "the point aimed at is below the roof's edge";

    const glm::vec3 from = eye.transform().position();
    const auto hit = castShot(run().engine(), rifle.shotAlong(flank - from));
    ASSERT_TRUE(hit);
    EXPECT_FALSE(isTrain(hit->object))
        << hit->object->path() << " at " << hit->point.x << "," << hit->point.y;
    bool onRaptor = false;
    for (const GameObject* o = hit->object; o; o = o->parent()) onRaptor = onRaptor || o == &body;
    EXPECT_TRUE(onRaptor) << hit->object->path();

    // Through the wagon's body instead, from the other side of the train: the planks stop it.
    Shot across;
    across.origin = world({-6.0f, flank.y, kRearWagonZ});
    across.direction = flank - across.origin;
    across.range = 20.0f;
    across.mask = missionLayer::kShotMask;
    const auto blocked = castShot(run().engine(), across);
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(isTrain(blocked->object)) << blocked->object->path();
}

}  // namespace
}  // namespace rg
