/*
 * Builds the poacher and the sniper from their model code and checks them by measuring: bounds,
 * joint positions, directions and colours. One parameterised fixture runs the same two tests for
 * both people, the first on the model as built, the second on the poses that HumanPose gives it
 * from four weights. The pose test makes a new person in a new runner for each row, sets the
 * weights, lets time pass and compares the result with the row's expectations. A last test
 * compares the jackets of several poachers. People face +z, and the ground is at y = 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/HumanPose.h"
#include "scenes/models/HumanModel.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

// The name does double duty: the built object must carry it, and it becomes the test's suffix, so
// it may hold only letters, digits and underscores. The builder returns a reference, as the caller
// does not own the person.
struct Person {
    const char* name;
    std::function<GameObject&()> build;
};

const Person kPeople[] = {
    {"Poacher", []() -> GameObject& { return buildPoacher(); }},
    {"Sniper", []() -> GameObject& { return buildSniper(); }},
};

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second testing::Test base.
class EveryPerson : public ModelFixture, public ::testing::WithParamInterface<Person> {};

TEST_P(EveryPerson, HasItsPartsStandsOnItsBootsAndHoldsTheRifleLow) {
    GameObject* person = nullptr;
    build([&] { person = &GetParam().build(); });
    EXPECT_EQ(person->name(), GetParam().name);
    // The paths also fix the hierarchy: the rifle hangs below the right arm and each shin below
    // its leg, so that turning the upper part carries the lower one along.
    for (const char* part : {"body", "head", "arm_left", "arm_right", "arm_right/rifle", "leg_left",
                             "leg_right", "leg_left/shin", "leg_right/shin"}) {
        GameObject* found = person->find(part);
        ASSERT_NE(found, nullptr) << part;
        EXPECT_NE(found->getComponent<MeshRenderer>(), nullptr) << part;
    }
    GameObject* muzzle = person->find("arm_right/rifle/muzzle");
    ASSERT_NE(muzzle, nullptr);
    // Shots strike the body and the head, each a box round its own mesh.
    for (const char* part : {"body", "head"}) {
        const Collider* collider = person->find(part)->getComponent<Collider>();
        ASSERT_NE(collider, nullptr) << part;
        const Bounds mesh = modelBounds(*person->find(part));
        // Comparing the two opposite corners is enough to fix a box, so size and place are both
        // held to within a centimetre.
        EXPECT_NEAR(glm::distance(collider->bounds().min, mesh.min), 0.0f, 0.01f) << part;
        EXPECT_NEAR(glm::distance(collider->bounds().max, mesh.max), 0.0f, 0.01f) << part;
    }

    const Bounds whole = modelBounds(*person);
    EXPECT_NEAR(whole.min.y, 0.0f, 0.01f);
    EXPECT_NEAR(whole.max.y, 1.9f, 0.15f) << "about a man's height";
    // The head may sink up to 0.1 into the top of the body, as a neck does, but no further.
    EXPECT_GT(modelBounds(*person->find("head")).min.y, modelBounds(*person->find("body")).max.y - 0.1f);
    // Held low: ahead of the body, pointing forward and down at the ground.
    const glm::vec3 aim = muzzle->transform().forward();
    EXPECT_GT(muzzle->transform().position().z, 0.5f);
    // The direction has length 1, so these limits mean within 60 degrees of straight ahead and at
    // least about 24 degrees below the horizontal.
    EXPECT_GT(aim.z, 0.5f);
    EXPECT_LT(aim.y, -0.4f);
}

// One row per pose a controller asks for: walk, aim, kneel and die weights, and what shows.
struct Pose {
    const char* label;
    float walk, aim, kneel, die;
    // What must be seen, as opposed to the weights above, which are what is set. A weight of 1
    // need not show: see the rows where one pose overrules another.
    bool strides, aimsLevel, kneels, liesOnItsBack;
};

// The mixed rows fix the precedence. Kneeling stops the stride even at full walk weight, and dying
// overrules walking and aiming together.
constexpr Pose kPoses[] = {
    {"standing", 0, 0, 0, 0, false, false, false, false},
    {"walking", 1, 0, 0, 0, true, false, false, false},
    {"aiming", 0, 1, 0, 0, false, true, false, false},
    {"aiming on the move", 1, 1, 0, 0, true, true, false, false},
    {"kneeling to aim", 0, 1, 1, 0, false, true, true, false},
    {"kneeling does not walk", 1, 0, 1, 0, false, false, true, false},
    {"dead", 0, 0, 0, 1, false, false, false, true},
    {"shot while aiming on the move", 1, 1, 0, 1, false, false, false, true},
};

// A unit quaternion's w is the cosine of half its angle: w = 0.966 gives 15 degrees, doubled to
// 30. The absolute value is there because q and -q are the same rotation, and the cap at 1 because
// rounding could push w just above it, where acos gives NaN.
float turnDegrees(glm::quat q) {
    return glm::degrees(2.0f * std::acos(std::min(std::abs(q.w), 1.0f)));
}

TEST_P(EveryPerson, PosesFollowWalkAimKneelAndDie) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.label);
        HeadlessRunner run;
        GameObject* person = nullptr;
        run.registerScene("Pose", 0, [&](Scene&) { person = &GetParam().build(); });
        run.loadScene("Pose");
        HumanPose& h = *person->getComponent<HumanPose>();
        // Taken before any weight is set, so it is the standing height from which the kneeling
        // drop is measured.
        const float hips = person->find("body")->transform().position().y;
        h.setWalkWeight(pose.walk);
        h.setAimWeight(pose.aim);
        h.setKneelWeight(pose.kneel);
        h.setDieWeight(pose.die);
        // From a quarter stride (legs furthest apart) to a half (legs together).
        run.advanceSeconds(0.28);
        const glm::quat before = person->find("leg_left")->transform().localRotation();
        run.advanceSeconds(0.28);
        // The inverse of the earlier rotation times the later one is the turn between the two
        // samples alone, free of the leg's pose at the first.
        const float swing =
            turnDegrees(glm::inverse(before) * person->find("leg_left")->transform().localRotation());
        if (pose.strides) {
            EXPECT_GT(swing, 15.0f);
        } else {
            // This also holds for the kneeling and dead rows, so those poses must have finished
            // moving by the first sample, 0.28 s after the weights were set.
            EXPECT_LT(swing, 0.01f) << "the legs must hold still";
        }

        const Transform& muzzle = person->find("arm_right/rifle/muzzle")->transform();
        if (pose.aimsLevel) {
            // A dot product of 0.995 allows a little under 6 degrees off straight ahead.
            EXPECT_GT(glm::dot(muzzle.forward(), glm::vec3(0, 0, 1)), 0.995f)
                << "the shot leaves straight ahead";
            const float eyes = person->find("head")->transform().position().y + 0.15f;
            EXPECT_NEAR(muzzle.position().y, eyes, 0.25f) << "the rifle is up at the eye line";
        }

        const Bounds whole = modelBounds(*person);
        const Transform& body = person->find("body")->transform();
        if (pose.kneels) {
            EXPECT_NEAR(body.position().y, hips - 0.4f, 0.02f);
            EXPECT_NEAR(whole.min.y, 0.0f, 0.08f) << "knee and foot on the ground";
        }
        if (pose.liesOnItsBack) {
            // The body's own up axis now points to -z. As the person faces +z, that is a fall away
            // from the front; a fall on the face would give +z.
            EXPECT_LT(body.up().z, -0.95f) << "fallen backwards";
            EXPECT_LT(whole.max.y, 0.6f);
            EXPECT_GT(whole.min.y, -0.1f) << "not sunk into the ground";
        } else {
            // Kneeling is included: the hips come down, but the trunk stays upright.
            EXPECT_GT(body.up().y, 0.95f);
        }
    }
}

// Gives readable names such as Valley/EveryPerson.PosesFollowWalkAimKneelAndDie/Sniper in place of
// a bare index.
std::string personName(const ::testing::TestParamInfo<Person>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Valley, EveryPerson, ::testing::ValuesIn(kPeople), personName);

using PoacherLooks = ModelFixture;

// Looks are picked by the number passed in: 1 must differ from 0, while 3 comes round to the look
// of 0 again.
TEST_F(PoacherLooks, AGangWearsDifferentJacketsAndTheLooksRepeat) {
    GameObject *first = nullptr, *second = nullptr, *fourth = nullptr;
    build([&] {
        first = &buildPoacher("Poacher 1", 0);
        second = &buildPoacher("Poacher 2", 1);
        fourth = &buildPoacher("Poacher 4", 3);
    });
    // The left arm stands for the jacket, since the right one has the rifle below it.
    const auto jacket = [](GameObject* p) { return dominantColor(*p->find("arm_left")); };
    EXPECT_NE(jacket(first), jacket(second));
    EXPECT_EQ(jacket(first), jacket(fourth));
}

}  // namespace
}  // namespace rg
