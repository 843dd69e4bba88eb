/*
 * Drives a cursor along a straight path in a headless engine and checks its distance, the camera
 * it carries and the end events it sends. The fixture sets a speed of 4 on a path of length 10, so
 * one pass takes 2.5 s, and the expected figures follow from that. Tests let time pass in whole
 * frames through the fixture, then read the mover and the camera together.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "kits/spline/LinearCursorMover.h"
#include "kits/spline/SplinePath.h"

namespace rg {
namespace {

// A straight path 10 long along +X, lifted 2 by its object, with a camera to carry.
class MoverFixture : public ::testing::Test {
  protected:
    MoverFixture() {
        pathObject.transform().setPosition({0, 2, 0});
        pathObject.addComponent<SplinePath>(std::vector<glm::vec3>{{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
        mover.setCarried(&camera.transform());
        mover.setSpeed(4.0f);
        mover.onPathEnd().add([this] { ++ends; });
    }
    void runFor(float seconds) {
        // Rounds to the nearest frame, since a quotient just under a whole number would otherwise
        // lose one.
        run.step(static_cast<int>(std::lround(seconds / HeadlessRunner::frameSeconds)));
    }

    HeadlessRunner run;
    GameObject& pathObject = createGameObject("Path");
    // Members are built in the order declared, so the mover is added before the constructor body
    // gives the same object its path.
    LinearCursorMover& mover = pathObject.addComponent<LinearCursorMover>();
    GameObject& camera = createGameObject("Camera");
    int ends = 0;
};

TEST_F(MoverFixture, EachOverflowModeHandlesTheEndOfThePathItsOwnWay) {
    struct Case {
        OverflowMode mode;
        float after3s, after6s;  // distance after 12 and 24 units of travel
        float headingX;          // facing after 6 s
        int ends;
    };
    // After 12 units, Stop holds at 10, Cycle wraps to 2 and PingPong is back at 8. After 24,
    // Cycle has wrapped twice and PingPong has gone there and back, so both stand at 4.
    const Case cases[] = {
        {OverflowMode::Stop, 10.0f, 10.0f, 1.0f, 1},
        {OverflowMode::Cycle, 2.0f, 4.0f, 1.0f, 0},
        {OverflowMode::PingPong, 8.0f, 4.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mover.setOverflow(c.mode);
        // One mover serves all the cases, so it must leave the ended state of the Stop case and
        // start again from 0.
        mover.setDistance(0.0f);
        ends = 0;
        runFor(3.0f);
        EXPECT_NEAR(mover.distance(), c.after3s, 1e-3f);
        if (c.mode == OverflowMode::PingPong) {
            EXPECT_NEAR(camera.transform().forward().x, -1.0f, 1e-3f) << "on its way back it faces back";
        }
        runFor(3.0f);
        EXPECT_NEAR(mover.distance(), c.after6s, 1e-3f);
        EXPECT_NEAR(camera.transform().forward().x, c.headingX, 1e-3f);
        EXPECT_EQ(mover.ended(), c.mode == OverflowMode::Stop);
        EXPECT_EQ(ends, c.ends);
        EXPECT_NEAR(glm::length(camera.transform().position() - glm::vec3(mover.distance(), 2, 0)), 0.0f,
                    1e-3f);
    }
}

TEST_F(MoverFixture, StopSendsTheEndOnceAtEitherEndAndAgainOnlyAfterARestart) {
    // 2.4 s covers 9.6 units, just short of the end; 0.2 s more would make 10.4, which is clamped
    // to exactly 10.
    runFor(2.4f);
    EXPECT_EQ(ends, 0);
    runFor(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mover.distance(), 10.0f);
    runFor(5.0f);
    EXPECT_EQ(ends, 1);

    // Backwards, from the far end: the start is an end too.
    mover.setSpeed(-5.0f);
    // With a negative speed, a restart begins at the far end; 2.5 s at 5 would cover 12.5, so the
    // cursor stops at 0.
    mover.restart();
    EXPECT_EQ(mover.distance(), 10.0f);
    EXPECT_FALSE(mover.ended());
    runFor(2.5f);
    EXPECT_EQ(mover.distance(), 0.0f);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(camera.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(MoverFixture, ABuilderCanPlaceTheCursorBeforeTheFirstFrame) {
    mover.setDistance(7.0f);
    EXPECT_EQ(mover.distance(), 7.0f);
    // No frame has run yet: setting the distance must move the carried object itself.
    EXPECT_NEAR(camera.transform().position().x, 7.0f, 1e-3f);
    runFor(0.5f);
    EXPECT_NEAR(mover.distance(), 9.0f, 1e-3f);
}

TEST_F(MoverFixture, ThePathOfNoLengthEndsAStopMoverAtOnceAndHoldsTheOthers) {
    // A single point gives length 0, so Cycle has no length to wrap by and must stay at 0 without
    // sending an end.
    pathObject.getComponent<SplinePath>()->setPoints({{3, 0, 0}});
    mover.setOverflow(OverflowMode::Cycle);
    runFor(1.0f);
    EXPECT_EQ(mover.distance(), 0.0f);
    EXPECT_EQ(ends, 0);
    mover.setOverflow(OverflowMode::Stop);
    run.step();
    EXPECT_TRUE(mover.ended());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(camera.transform().position(), glm::vec3(3, 2, 0));
}

TEST_F(MoverFixture, TheCarriedObjectCanLookAtATargetInsteadOfAlongThePath) {
    GameObject& target = createGameObject("Target");
    target.transform().setPosition({5, 2, 10});
    mover.setFacing(CursorFacing::AtTarget);
    mover.setLookTarget(&target.transform());
    // Facing along the path would give a forward z of 0, so this tells the two modes apart.
    runFor(1.25f);  // at x = 5, straight in front of the target
    EXPECT_NEAR(camera.transform().forward().z, 1.0f, 1e-3f);
    EXPECT_NE(mover.describe().find("mode=Stop ended=false"), std::string::npos);
}

}  // namespace
}  // namespace rg
