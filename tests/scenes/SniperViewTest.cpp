// The over-the-shoulder view in a mission: the sniper stays out of the area round the crosshair
// and the camera out of the sniper, whichever way it aims, and at rest the train's roof is at
// most about a quarter of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/MissionLayers.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/PlayerInput.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

const glm::vec2 kScreen{1920.0f, 1080.0f};
// The area round the crosshair the sniper must leave free: a square of this half-size (pixels of
// a 1080-high screen), the room a target and its lead take.
constexpr float kClearHalf = 170.0f;
constexpr float kNearRoom = 0.3f;  // how close to a part of the sniper the camera may come

class SniperView : public MissionSceneFixture {
  protected:
    CharacterMotor& motor() { return *object("DinoIsland/Player").getComponent<CharacterMotor>(); }
    const Camera& eye() { return *object("DinoIsland/Player Camera").getComponent<Camera>(); }

    struct Seen {
        glm::vec2 min{1e9f}, max{-1e9f};  // the sniper's screen rectangle
        bool cameraInside = false;        // the camera within kNearRoom of one of its parts
        std::string part;
    };
    Seen look() {
        Seen seen;
        const glm::vec3 at = eye().transform().position();
        for (const MeshRenderer* r : motor().gameObject().getComponentsInChildren<MeshRenderer>()) {
            if (!r->mesh()) continue;
            const Bounds b = r->mesh()->bounds();
            const Transform& t = r->transform();
            const glm::vec3 local = t.inverseTransformPoint(at);
            const glm::vec3 room = glm::vec3(kNearRoom) / t.lossyScale();
            if (glm::all(glm::greaterThan(local, b.min - room)) &&
                glm::all(glm::lessThan(local, b.max + room))) {
                seen.cameraInside = true;
                seen.part = r->gameObject().path();
            }
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 corner{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                       (i & 4) ? b.max.z : b.min.z};
                const glm::vec3 p = eye().worldToScreenPoint(t.transformPoint(corner), kScreen);
                if (p.z <= 0.0f) continue;
                seen.min = glm::min(seen.min, glm::vec2(p));
                seen.max = glm::max(seen.max, glm::vec2(p));
            }
        }
        return seen;
    }
    // The share of the picture that is the train, from a grid of rays through it.
    float trainShare() {
        PhysicsWorld& world = PhysicsWorld::of(run().engine());
        world.syncTransforms();
        int train = 0, all = 0;
        for (float y = 0.5f; y < 36.0f; y += 1.0f) {
            for (float x = 0.5f; x < 64.0f; x += 1.0f) {
                const Ray ray =
                    eye().screenPointToRay({x * kScreen.x / 64.0f, y * kScreen.y / 36.0f}, kScreen);
                ++all;
                if (world.raycast(ray.origin, ray.direction, 80.0f, layerBit(missionLayer::kTrainShell)))
                    ++train;
            }
        }
        return static_cast<float>(train) / static_cast<float>(all);
    }
};

TEST_F(SniperView, TheSniperStaysOutOfTheCrosshairsAreaAndTheCameraOutOfTheSniperAtEveryAim) {
    playMission();
    readTheBriefing();
    run().step(2);
    const glm::vec2 centre = kScreen * 0.5f;
    for (float pitch : {-35.0f, -20.0f, -6.0f, 10.0f, 35.0f}) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            SCOPED_TRACE(::testing::Message() << "aim " << yaw << "," << pitch);
            motor().setAim(yaw, pitch);
            run().step();
            const Seen seen = look();
            EXPECT_FALSE(seen.cameraInside) << seen.part;
            const bool clear = seen.max.x < centre.x - kClearHalf || seen.min.x > centre.x + kClearHalf ||
                               seen.max.y < centre.y - kClearHalf || seen.min.y > centre.y + kClearHalf;
            EXPECT_TRUE(clear) << "the sniper covers " << seen.min.x << "," << seen.min.y << " .. "
                               << seen.max.x << "," << seen.max.y;
        }
    }
}

TEST_F(SniperView, AFastTurnOfTheMouseKeepsTheSniperFacingTheAimAndTheCameraOutOfIt) {
    playMission();
    readTheBriefing();
    run().step(2);
    const float degreesPerPixel =
        object("DinoIsland/Canvas/Controls").getComponent<PlayerInput>()->mouseDegreesPerPixel;
    for (float turn : {180.0f, -135.0f, 90.0f}) {
        SCOPED_TRACE(turn);
        InputInjector::moveMouseBy({turn / degreesPerPixel, 0.0f});  // in one frame
        run().step();                                                // the frame that applies it and draws it
        const Seen seen = look();
        EXPECT_FALSE(seen.cameraInside) << seen.part;
        const glm::vec3 facing = motor().transform().forward();
        const glm::vec3 aim = motor().aimForward();
        EXPECT_GT(
            glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(glm::vec2(aim.x, aim.z))),
            0.999f)
            << "the model faces where the camera looks, in the frame it turned";
    }
}

TEST_F(SniperView, AtRestTheTrainTakesAtMostAQuarterOfThePicture) {
    playMission();
    readTheBriefing();
    run().step(2);
    const float share = trainShare();
    EXPECT_LE(share, 0.25f);
    RecordProperty("trainShare", std::to_string(share));
    std::printf("train share at rest: %.3f\n", share);
}

}  // namespace
}  // namespace rg
