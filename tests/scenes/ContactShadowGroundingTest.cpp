// Contact shadows laid on the ground under their objects: on a slope, tilted to it; on a roof or in
// the air, out of the ground's reach, flat at the feet; colliders off the ground's layers ignored.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SceneCollector.h"
#include "game/world/ContactShadowGrounding.h"

namespace rg {
namespace {

constexpr int kGroundLayer = 2;
constexpr float kSlopeDegrees = 20.0f;

// A wide slab on the ground layer, tipped 20 degrees about x so the land climbs towards +z, its
// top face through the origin; a crate on another layer sits on it at x = 10. The graphics
// setting is low, where contact shadows are drawn.
class ContactShadowGroundingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::of(run.engine()).setInt(kGraphicsSettingKey, 0);
        run.registerScene("Slope", 0, [](Scene&) {});
        run.loadScene("Slope");
        GameObject& slope = createGameObject("Slope");
        slope.transform().setEulerAngles({-kSlopeDegrees, 0, 0});
        slope.addComponent<BoxCollider>(glm::vec3(40, 1, 40), glm::vec3(0, -0.5f, 0)).setLayer(kGroundLayer);
        GameObject& crate = createGameObject("Crate");
        crate.transform().setPosition({10, 0, 0});
        crate.addComponent<BoxCollider>(glm::vec3(4, 2, 4), glm::vec3(0, 1, 0)).setLayer(kGroundLayer + 1);
        createGameObject("Grounding").addComponent<ContactShadowGrounding>(layerBit(kGroundLayer));
    }
    ContactShadow& figureAt(glm::vec3 feet) {
        GameObject& figure = createGameObject("Figure");
        figure.transform().setPosition(feet);
        return figure.addComponent<ContactShadow>(1.0f, 2.0f);
    }
    HeadlessRunner run;
};

// The slope's height at z, and its upward normal.
float slopeHeight(float z) {
    return z * std::tan(glm::radians(kSlopeDegrees));
}

TEST_F(ContactShadowGroundingTest, TheShadowLiesOnTheSlopeUnderTheFeet) {
    // Feet a little above the land and a little sunk into it: both find it.
    for (const float offset : {0.3f, -0.2f}) {
        SCOPED_TRACE(offset);
        ContactShadow& shadow = figureAt({0, slopeHeight(5) + offset, 5});
        run.step(2);
        ASSERT_TRUE(shadow.grounded());
        const glm::mat4 at = shadow.placement();
        const glm::vec3 up = glm::normalize(glm::vec3(at[1]));
        EXPECT_NEAR(glm::degrees(std::acos(up.y)), kSlopeDegrees, 0.5f);
        EXPECT_LT(up.z, 0.0f);  // leaning back from the climb
        // On the land, a hair above it, not at the feet.
        EXPECT_NEAR(at[3].y, slopeHeight(at[3].z), 0.05f);
        // Its size is kept: 1 across, 2 along the heading.
        EXPECT_NEAR(glm::length(glm::vec3(at[0])), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(glm::vec3(at[2])), 2.0f, 1e-4f);
        shadow.gameObject().setActive(false);
    }
}

TEST_F(ContactShadowGroundingTest, CollidersOffTheGroundsLayersAreNotGround) {
    // On the crate, whose layer is not the ground's: the shadow is laid on the land 2 below.
    ContactShadow& shadow = figureAt({10, 2.0f, 0});
    run.step(2);
    ASSERT_TRUE(shadow.grounded());
    EXPECT_NEAR(shadow.placement()[3].y, slopeHeight(0), 0.05f);
}

// A lifted one (the train's, over its track bed) lies that far over the land, along its slope.
TEST_F(ContactShadowGroundingTest, ALiftedShadowLiesThatFarOverTheGround) {
    GameObject& wagon = createGameObject("Wagon");
    wagon.transform().setPosition({0, slopeHeight(5), 5});
    ContactShadow& shadow = wagon.addComponent<ContactShadow>(2.0f, 3.0f, 0.3f);
    run.step(2);
    ASSERT_TRUE(shadow.grounded());
    const glm::vec3 at = glm::vec3(shadow.placement()[3]);
    EXPECT_NEAR(at.y - slopeHeight(at.z), 0.3f / std::cos(glm::radians(kSlopeDegrees)), 0.02f);
}

TEST_F(ContactShadowGroundingTest, OutOfTheGroundsReachItLiesFlatAtTheFeet) {
    struct Case {
        const char* where;
        glm::vec3 feet;
    };
    for (const Case c : {Case{"on a roof far above", {0, slopeHeight(5) + 4.0f, 5}},
                         Case{"in the air over the crate", {10, 4.5f, 0}}}) {
        SCOPED_TRACE(c.where);
        ContactShadow& shadow = figureAt(c.feet);
        run.step(2);
        EXPECT_FALSE(shadow.grounded());
        const glm::mat4 at = shadow.placement();
        EXPECT_NEAR(glm::vec3(at[1]).y, 1.0f, 1e-5f);
        EXPECT_NEAR(at[3].y, c.feet.y, 0.05f);
        shadow.gameObject().setActive(false);
    }
}

// With the shadow map on, contact shadows are not drawn, so none is laid on the ground.
TEST_F(ContactShadowGroundingTest, WithTheShadowMapOnNoShadowIsLaid) {
    Settings::of(run.engine()).setInt(kGraphicsSettingKey, 1);
    ContactShadow& shadow = figureAt({0, slopeHeight(5), 5});
    run.step(2);
    EXPECT_FALSE(shadow.grounded());
}

}  // namespace
}  // namespace rg
