// The equipped vehicle escorting the train: its model, its place beside the train and its wheels,
// and the dents dinosaurs leave in its stored health.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/mission/EscortVehicle.h"
#include "game/sounds/SoundPaths.h"
#include "tests/game/control/StartedGame.h"

namespace rg {
namespace {

// Shared by the model and by the last test, which works out from it how far a wheel must have
// turned.
constexpr float kWheelRadius = 0.4f;

// A stand-in for the vehicles' models: a body and four wheels of radius 0.4 named as theirs are.
GameObject* buildTestVehicle(std::string_view key, Transform* parent) {
    GameObject& root = createGameObject(std::string(key), parent);
    MeshBuilder body;
    body.box({1.8f, 1.2f, 4.4f}, glm::vec4(1.0f), Place{{0.0f, 1.0f, 0.0f}});
    root.addComponent<MeshRenderer>(body.share());
    // The names come from EscortVehicle's own list, so the model always offers the wheels the
    // vehicle looks for.
    for (const char* name : EscortVehicle::kWheels) {
        MeshBuilder wheel;
        wheel.cylinder(kWheelRadius, 0.25f, 10, glm::vec4(0.1f), Place{{}, {0, 0, 90}});
        GameObject& w = createGameObject(name, &root.transform());
        w.addComponent<MeshRenderer>(wheel.share());
        // The name decides the corner: wheel_front_left goes to x -0.9 and z 1.4, and any name
        // without "left" at the end or "front" in it gets the opposite sign. A height equal to the
        // radius makes the wheel just touch the ground at 0.
        w.transform().setLocalPosition({std::string_view(name).ends_with("left") ? -0.9f : 0.9f, kWheelRadius,
                                        std::string_view(name).find("front") != std::string_view::npos ? 1.4f : -1.4f});
    }
    return &root;
}

class Escort : public testing::StartedGame {
  protected:
    void SetUp() override {
        StartedGame::SetUp();
        hearTheBuiltSounds();
        Settings::instance().setInt("audio", 1);
    }
    // The mission scene: the train, and the escort 6 to its right with the ground streaming past at 10.
    EscortVehicle& drive(const std::function<void()>& beforeMission = {}) {
        // The order matters: the game is loaded first, then beforeMission may change the equipped
        // vehicle or its stored health, and only then does the scene with the escort start and
        // pick them up.
        loaded();
        if (beforeMission) beforeMission();
        runner->registerScene("Escort", 50, [](Scene&) {
            createGameObject("SoundManager").addComponent<SoundManager>();
            GameObject& train = createGameObject("Train");
            GameObject& escort = createGameObject("Escort");
            // The model builder, the train and the ground speed are set while the scene is being
            // built, ahof the step below in which the vehicle begins to run.
            EscortVehicle& vehicle = escort.addComponent<EscortVehicle>();
            vehicle.buildModel = buildTestVehicle;
            vehicle.train = train.transform();
            vehicle.groundSpeed = 10.0f;
        });
        runner->loadScene("Escort");
        runner->step();
        return *runner->find("Escort")->getComponent<EscortVehicle>();
    }
    // A collider tagged `tag` that runs from far off into the escort.
    void runInto(const char* tag) {
        GameObject& animal = createGameObject(std::string(tag) + " Runner");
        animal.setTag(tag);
        animal.transform().setPosition({30.0f, 1.0f, 0.0f});
        animal.addComponent<BoxCollider>(glm::vec3(1.0f));
        // This step lets the collider exist well clear of the escort first, so that the move
        // afterwards is an entry into it. The target point is raised by 1 because the body's box
        // is centred at that height.
        runner->step();
        animal.transform().setPosition(runner->find("Escort")->transform().position() + glm::vec3(0, 1, 0));
        runner->step(3);
    }
    int carHits() { return audio::simulated()->startCount(soundpaths::kCarCrash); }
    GlobalDataHandler& data() { return GlobalDataHandler::Instance(); }
};

TEST(EscortDents, EachContactCostsTenPointsAtDurabilityHundredScaledByItAndAtLeastOne) {
    struct Case {
        std::int32_t durability, dent;
    };
    // The dent is 1000 over the durability, rounded to the nearest: 80 gives 12.5 and so 13, 150
    // gives 6.67 and so 7. At 2500 the result of 0.4 is raised to 1, so a contact always costs
    // something, and a durability of 0 counts as 1 instead of dividing by zero.
    for (const Case& c : {Case{80, 13}, Case{90, 11}, Case{100, 10}, Case{110, 9}, Case{140, 7}, Case{150, 7},
                          Case{170, 6}, Case{200, 5}, Case{2500, 1}, Case{0, 1000}}) {
        EXPECT_EQ(EscortVehicle::dentFor(c.durability), c.dent) << c.durability;
    }
}

TEST_F(Escort, ADinosaurThatRunsIntoItDentsTheStoredHealthAndSoundsTheCrash) {
    EscortVehicle& escort = drive();
    // An assertion that ends the test, because the figures below hold only for this vehicle: 100 -
    // 7 = 93.
    ASSERT_EQ(escort.carKey(), "pickup");  // durability 140: 7 a contact
    runInto("Dino");
    EXPECT_EQ(escort.contacts(), 1);
    EXPECT_EQ(escort.health(), 93);
    // Read back from the saved file, which shows that the dent is stored at the contact and not
    // only held in memory.
    EXPECT_EQ(*liveOnDisk()->at("carHealths").table()->at("pickup").integer(), 93);
    EXPECT_EQ(carHits(), 1);

    runInto("Untagged");
    EXPECT_EQ(escort.contacts(), 1) << "only dinosaurs dent it";
    EXPECT_EQ(carHits(), 1);
}

TEST_F(Escort, ItDrivesTheEquippedVehicleAndHealthNeverFallsBelowNothing) {
    EscortVehicle& escort = drive([this] {
        // The vehicle is bought before it is equipped, and its health is lowered to 5 so that a
        // single contact uses up all that is left; the result must stop at 0 instead of going
        // negative.
        GlobalGameController::Instance().buyCar("coupé");
        GlobalGameController::Instance().equipThisCar("coupé");
        data().saveCarHealth("coupé", 5);
    });
    EXPECT_EQ(escort.carKey(), "coupé");
    EXPECT_NE(runner->find("Escort/Vehicle/wheel_rear_left"), nullptr) << "its model, built under it";
    runInto("Dino");
    EXPECT_EQ(escort.health(), 0);
    EXPECT_EQ(data().getCarHealth("coupé"), 0);
    EXPECT_EQ(data().getCarHealth("pickup"), 100) << "the vehicle left at home is untouched";
}

TEST_F(Escort, ItKeepsItsPlaceBesideTheTrainAndItsWheelsTurnAsFastAsTheGroundGoesBy) {
    drive();
    GameObject& train = *runner->find("Train");
    // Turned by 90 degrees, the train has its right side along -Z, so 6 to its right is z = 50 - 6
    // = 44. An escort that ignored the train's rotation would end up at x = 6 instead.
    train.transform().setPosition({0.0f, 0.0f, 50.0f});
    train.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    Transform& wheel = runner->find("Escort/Vehicle/wheel_front_left")->transform();
    const glm::quat before = wheel.localRotation();
    runner->step(6);  // a tenth of a second: 1 unit of ground, 2.5 radians of wheel
    const glm::vec3 at = runner->find("Escort")->transform().position();
    EXPECT_NEAR(glm::distance(at, glm::vec3(0.0f, 0.0f, 44.0f)), 0.0f, 1e-3f) << "6 to the train's right";
    // The rotation since the start is isolated by undoing the earlier one. Rolling without
    // slipping gives distance over radius, 10 * 0.1 / 0.4 = 2.5 radians, which is less than half a
    // turn, so the angle can be read without ambiguity.
    const float turned = glm::angle(glm::inverse(before) * wheel.localRotation());
    EXPECT_NEAR(turned, 10.0f * 0.1f / kWheelRadius, 0.01f);
}

}  // namespace
}  // namespace rg
