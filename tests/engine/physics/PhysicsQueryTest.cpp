// Ray and sphere casts (nearest hit, layer masks, triggers, reach) and collider bounds from the transform.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"

namespace rg {
namespace {

constexpr glm::vec3 kForward{0, 0, 1};

// GoogleTest builds a new fixture for each test, so a test may move or deactivate boxes without
// disturbing the row the next one sees. The front faces lie half a unit before the centres, at z =
// 1.5, 4.5 and 9.5, and the expected distances are measured to those.
class PhysicsQueries : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("Empty", 0, [](Scene&) {});
        run.loadScene("Empty");
        // A row of unit boxes along +Z, nearest first: "Near" on layer 3, "Far" on layer 0, and a
        // trigger volume in front of both.
        box("Near", 5.0f).setLayer(3);
        box("Far", 10.0f);
        box("Volume", 2.0f).setTrigger(true);
        // Casts read positions as the physics world last took them over, so the row is stepped
        // before a test casts against it.
        run.step(2);
    }
    BoxCollider& box(const char* name, float z) {
        GameObject& o = createGameObject(name);
        o.transform().setPosition({0, 0, z});
        return o.addComponent<BoxCollider>();
    }
    PhysicsWorld& world() { return PhysicsWorld::of(run.engine()); }
    HeadlessRunner run;
};

struct RayCase {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* expected;  // object hit, or "" for none
    // Compared only when a hit is expected; the cases that miss pass 0 as filler.
    float distance;
};

class RaycastCases : public PhysicsQueries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, HitsTheNearestColliderThatCounts) {
    const RayCase& c = GetParam();
    // The direction is three units long, yet distances stay in world units: the face of "Near" is
    // reported at 4.5, not 1.5, and a reach of 4 falls short instead of stretching to 12.
    const auto hit = world().raycast({0, 0, 0}, kForward * 3.0f, c.maxDistance, c.mask, c.triggers);
    if (*c.expected == '\0') {
        // The message dereferences the hit, which works because it is evaluated only when the
        // expectation fails, and then there is a hit.
        EXPECT_FALSE(hit.has_value()) << hit->object->name();
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.expected);
    EXPECT_EQ(&hit->collider->gameObject(), hit->object);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

// "Near" is on layer 3, so layerBit(0) lets the ray through to "Far" at 9.5. The empty mask is
// paired with Collide so that not even the trigger may answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastCases,
    ::testing::Values(RayCase{"NearestIgnoringTheTrigger", kAllLayers, QueryTriggers::Ignore, 100, "Near",
                              4.5f},
                      RayCase{"TriggerWhenAsked", kAllLayers, QueryTriggers::Collide, 100, "Volume", 1.5f},
                      RayCase{"MaskSkipsTheNearer", layerBit(0), QueryTriggers::Ignore, 100, "Far", 9.5f},
                      RayCase{"MaskOfTheNearerOnly", layerBit(3), QueryTriggers::Ignore, 100, "Near", 4.5f},
                      RayCase{"EmptyMask", 0, QueryTriggers::Collide, 100, "", 0},
                      RayCase{"ShortOfTheNearest", kAllLayers, QueryTriggers::Ignore, 4.0f, "", 0},
                      RayCase{"UnboundedReach", kAllLayers, QueryTriggers::Ignore,
                              std::numeric_limits<float>::infinity(), "Near", 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The first ray has no direction, the second has no reach, and the third is an ordinary ray with
// nothing behind the origin.
TEST_F(PhysicsQueries, RaysThatCannotGoAnywhereHitNothing) {
    EXPECT_FALSE(world().raycast({0, 0, 0}, glm::vec3(0.0f)).has_value());
    EXPECT_FALSE(world().raycast({0, 0, 0}, kForward, 0.0f).has_value());
    EXPECT_FALSE(world().raycast({0, 0, 0}, -kForward).has_value());
}

TEST_F(PhysicsQueries, SphereCastReportsHowFarTheBallTravelled) {
    // A ball of radius 0.5 passing 0.8 off the boxes' axis still clips them; the nearest counts.
    const auto hit = world().sphereCast({0.8f, 0, 0}, 0.5f, kForward, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Near");
    // The ball's centre passes 0.3 outside the box's side at x = 0.5, so it meets the edge while
    // still sqrt(0.25 - 0.09) = 0.4 short of the face, after about 4.1. A head-on touch would give
    // 4.0, and 4.5 would be the depth of the contact point instead of the travel.
    EXPECT_GT(hit->distance, 4.0f);
    EXPECT_LT(hit->distance, 4.5f);
    EXPECT_NEAR(hit->point.z, 4.5f, 0.05f);
    // The same line as a thin ray misses everything.
    EXPECT_FALSE(world().raycast({0.8f, 0, 0}, kForward, 100).has_value());
}

TEST_F(PhysicsQueries, QueriesSeeMovedCollidersAfterTheNextStep) {
    GameObject& near = *run.find("Near");
    near.transform().setPosition({0, 0, 50});
    ASSERT_EQ(world().raycast({0, 0, 0}, kForward)->object->name(), "Near") << "not synced yet";
    run.step(2);
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward)->object->name(), "Far");
    near.transform().setPosition({0, 0, 3});
    // Takes over the new position without a step, which puts the face of "Near" at 2.5, ahead of
    // "Far" again.
    world().syncTransforms();
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward)->object->name(), "Near");
    near.setActive(false);
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward)->object->name(), "Far") << "inactive at once";
}

TEST_F(PhysicsQueries, ARayFromAboveLandsOnAMeshGround) {
    MeshBuilder slope;
    // A 20 x 20 ground rising 1 in 10 towards +Z, scaled up twice by its object.
    slope.triangle({-10, -1, -10}, {-10, 1, 10}, {10, 1, 10}, glm::vec4(1));
    // Wound the same way round as the first triangle, so both normals point up and slightly
    // towards -Z.
    slope.triangle({-10, -1, -10}, {10, 1, 10}, {10, -1, -10}, glm::vec4(1));
    GameObject& ground = createGameObject("Ground");
    ground.transform().setLocalScale(glm::vec3(2.0f));
    ground.addComponent<MeshCollider>(slope.share());
    run.step(2);
    // x = 5 keeps the ray clear of the boxes around x = 0. The even scale keeps the surface at y =
    // z / 10, now from -2 to 2.
    const auto hit = world().raycast({5, 30, 10}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Ground");
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);  // z = 10 is halfway up the scaled slope
    EXPECT_GT(hit->normal.y, 0.9f);
    EXPECT_LT(hit->normal.z, 0.0f);
}

TEST_F(PhysicsQueries, BoundsFollowTheWorldScaleAndTurnOfTheObject) {
    GameObject& parent = createGameObject("Parent");
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = createGameObject("Door", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalEulerAngles({0, 90, 0});
    BoxCollider& door = child.addComponent<BoxCollider>(glm::vec3(3, 2, 0.5f));
    // No step runs in this test, so the bounds have to come from the transforms as they stand.
    const Bounds b = door.bounds();
    EXPECT_NEAR(b.size().x, 1.0f, 1e-3f);  // the door's 0.5 depth, turned to run along X, doubled
    EXPECT_NEAR(b.size().y, 4.0f, 1e-3f);
    EXPECT_NEAR(b.size().z, 6.0f, 1e-3f);
    EXPECT_NEAR(b.centre().x, 2.0f, 1e-3f);

    SphereCollider& ball = child.addComponent<SphereCollider>(0.5f, glm::vec3(0, 1, 0));
    // With the parent's 2 the world scale is 2, 6, 2: the diameter of 1 becomes 6 even along X,
    // and the offset of 1 along Y also becomes 6.
    child.transform().setLocalScale({1, 3, 1});  // a ball grows with its largest scale axis
    EXPECT_NEAR(ball.bounds().size().x, 6.0f, 1e-3f);
    EXPECT_NEAR(ball.bounds().centre().y, 6.0f, 1e-3f);

    // The height includes the round ends: 4 overall leaves 3 between the centres of the two caps.
    CapsuleCollider& rod = createGameObject("Rod").addComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleAxis::Z);
    EXPECT_NEAR(rod.bounds().size().z, 4.0f, 1e-3f);
    EXPECT_NEAR(rod.bounds().size().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace rg
